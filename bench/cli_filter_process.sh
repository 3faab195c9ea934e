#!/usr/bin/env bash
# Times `codefilter-cli filter` as a whole process: the 1000 codes through five
# filters (common, 历史开奖 over all draws, 个数过滤, 遗漏总值, 历史个数) at the
# next, undrawn issue of a 100,000-draw home (84 draws a day from 2020-01-01),
# built once and kept for later runs.
#
#   bench/cli_filter_process.sh [CLI] [HOME] [RUNS]
set -euo pipefail

cli=${1:-build/bin/codefilter-cli}
home=${2:-${TMPDIR:-/tmp}/cf-cli-filter-bench}
runs=${3:-10}
draws=100000
per_day=84

if [ ! -f "$home/.built" ]; then
    rm -rf "$home"
    mkdir -p "$home"
    # One record line per draw: "issue  result  date", results from a fixed LCG.
    awk -v draws=$draws -v per_day=$per_day 'BEGIN {
        split("31 28 31 30 31 30 31 31 30 31 30 31", days, " ");
        y = 2020; m = 1; d = 1; state = 12345;
        for (i = 0; i < draws; ++i) {
            if (i > 0 && i % per_day == 0) {
                leap = (y % 4 == 0 && (y % 100 != 0 || y % 400 == 0));
                if (++d > days[m] + (m == 2 && leap)) { d = 1; if (++m > 12) { m = 1; ++y } }
            }
            state = (state * 1103515245 + 12345) % 4294967296;
            printf "%02d%02d%02d%03d  %03d  %04d-%02d-%02d\r\n", y % 100, m, d, i % per_day + 1,
                int(state / 256) % 1000, y, m, d;
        }
    }' > "$home/draws.txt"
    "$cli" --home "$home" draws import "$home/draws.txt" > /dev/null
    touch "$home/.built"
fi

# The issue after the newest draw: the next sequence number of its day.
last=$(tail -n 1 "$home/draws.txt" | cut -c1-9)
next=$((last + 1))
seq -w 0 999 > "$home/codes.txt"

args=(--home "$home" filter --issue "$next" --total 0-5
    --filter '常规过滤=和数值:5-22;跨度值:2-8;'
    --filter '历史开奖=D|R|所有开奖:所有;D|R|组六特征:所有'
    --filter '个数过滤=K|奇数个数:0,1,2,3;D|大奇个数:3;K|0路个数:0,1,2'
    --filter '遗漏总值=D|YYY|数字遗漏总值:0;K|YnY|同位遗漏总值:0,1,2,3,4,5,6,7,8,9,10,11,12,13,14,15,16,17,18,19,20'
    --filter '历史个数=D|冷温热|3热号个数:3;K|邻孤传|2孤号个数:0,1,2,3;D|复隔中|1复号个数:3')

"$cli" "${args[@]}" < "$home/codes.txt" > /dev/null 2>&1  # warms the file cache; a failure stops here
echo "codefilter-cli filter, 1000 codes, five filters, $draws draws, issue $next ($runs runs):"
for ((r = 0; r < runs; ++r)); do
    start=$(date +%s%N)
    "$cli" "${args[@]}" < "$home/codes.txt" > /dev/null 2>&1
    end=$(date +%s%N)
    echo $(((end - start) / 1000000))
done | sort -n | awk '{ t[NR] = $1 } END { printf "best %d ms, median %d ms\n", t[1], t[int((NR + 1) / 2)] }'
/usr/bin/time -f "one more run: %e s elapsed, %U s user, %S s system, %M KB peak" -o "$home/time.txt" \
    "$cli" "${args[@]}" < "$home/codes.txt" 2>&1 > /dev/null | sed 's/^/  /'
cat "$home/time.txt"
