#pragma once
// Every built-in filter kind with a few conditions each, as the filtering
// benches tick them: the value, pattern and combination kinds, the history
// kinds and the media kinds.

#include <string>
#include <utility>
#include <vector>

namespace cf::bench {

using FilterRow = std::pair<std::string, std::string>;  // name, settings text

inline const std::vector<FilterRow> kValuePatternCombinationFilters = {
    {"单值排除", "D|跨度值:0;D|遗漏总值:0;D|合值跨度:9"},
    {"数据类型", "D|基本类型:AAA;K|号码区段:A区,B区,C区,D区;D|连号类型:顺序三连"},
    {"加胆过滤", "K|A:0123456789;D|P:*9*;K|P:***"},
    {"个数过滤", "K|奇数个数:0,1,2,3;D|大奇个数:3;K|0路个数:0,1,2"},
    {"特征过滤", "D|奇偶特征:奇奇奇;D|冷温热特征:热热热;D|邻孤传特征:传传传;D|复隔中特征:复复复;D|升平降特征:平平平"},
    {"匹配过滤", "K|M:0,1,2,3|01234;D|M:3|123,456,789"},
    {"常用指标", "E|0-1;D|和数值:0,1,2,25,26,27;K|跨度值:1,2,3,4,5,6,7,8,9;D|遗漏总值:0,1;K|遗传值:0,1,2"},
    {"二码过滤", "D|0:12,34,56;D|3:19,28;K|S:**"},
    {"差值组合", "D|LR/YYY:SUB=-18,9;K|RL/YnY:Sub=-9,-8,-7,-6,-5,-4,-3,-2,-1,0,1,2,3,4,5,6,7,8,9"},
    {"合值组合", "D|YYY:SumEnd=0;D|YnY:Sum=5"},
    {"振幅过滤", "D|和数值:-20,20;K|跨度值:-9,-8,-7,-6,-5,-4,-3,-2,-1,0,1,2,3,4,5,6,7,8,9"},
    {"奇偶过滤", "D|百位数:1;K|个位数:0;D|和数值:1"},
    {"大小过滤", "D|跨度值:1;K|合值:0"},
    {"012路过滤", "D|合值:2;K|百位数:0"},
    {"相对大小", "D|最大数|H:9;K|中间数|*:0,1,2,3,4,5,6,7,8,9"},
    {"比例过滤", "D|DZX|3：0：0;D|LWR|0：0：3;D|FGZ|3：0：0;D|LGC|0：0：3"},
    {"余数过滤", "D|号码值/7:0;K|和数值/3:0,1,2"},
};

inline const std::vector<FilterRow> kHistoryFilters = {
    {"历史个数", "D|冷温热|3热号个数:3;K|邻孤传|2孤号个数:0,1,2,3;D|复隔中|1复号个数:3"},
    {"历史开奖", "D|R|所有开奖:100;D|R|组六特征:10;K|R|组选两码:所有;D|S|差值两码:50"},
    {"号码生克", "K|A1:5SB3:0,5;D|A2:3KB1:1,2;K|A3:9SB2:0,1,2,3,4,5,6,7,8"},
    {"邻期组合", "D|邻期位和|百位:0,18;K|邻期位差|个位:-9,-8,-7,-6,-5,-4,-3,-2,-1,0,1,2,3,4,5,6,7,8,9"},
    {"3D变换", "D|H|2D:00,11,22;K|C|1D:0,1,2,3,4,5,6,7,8,9"},
    {"号码遗传", "D|123|同位遗传号码:3;K|456|数字遗传号码:0,1,2,3;D|789|同位奇偶遗传:0"},
    {"遗漏总值", "D|YYY|数字遗漏总值:0;K|YnY|同位遗漏总值:0,1,2,3,4,5,6,7,8,9,10,11,12,13,14,15,16,17,18,19,20"},
};

// Ten compound bets of three or four digits per position, all different.
inline std::vector<std::string> tenMedia() {
    std::vector<std::string> media;
    for (int i = 0; i < 10; ++i) {
        std::string text;
        for (int position = 0; position < 3; ++position) {
            if (position > 0) text += ',';
            for (int k = 0; k < 3 + (i + position) % 2; ++k) text += char('0' + (i + position * 3 + k * 2) % 10);
        }
        media.push_back(text);
    }
    return media;
}

// The six media kinds, each with ten media (超级媒体, 超级对比 and the 交集
// kinds: ten lines; 超级分布: one line of ten media with all four count rows).
inline std::vector<FilterRow> mediaFilters() {
    const auto media = tenMedia();
    std::string supMedia = "E|0-10;S|0-10";
    std::string shotAvg = "0.35-0.85";
    std::string supFB = "TJ:";
    std::string mediaTable;
    std::string supMComp;
    std::string intersection;
    for (std::size_t i = 0; i < media.size(); ++i) {
        const auto& m = media[i];
        const auto& next = media[(i + 1) % media.size()];
        supMedia += std::string(i % 2 ? ";D|" : ";K|") + m + ":0-2:0-3";
        shotAvg += ";" + m;
        supFB += m + "/";
        mediaTable += (i ? "\\M" : "M") + std::to_string(i) + "|" + m;
        supMComp += ";A|" + m + "-B|" + next + ":-1~1|-2~2";
        intersection += (i ? ";" : "") + m;
    }
    return {
        {"交集滤除", intersection},
        {"超级对比", "E|0-10;S|0-10;" + mediaTable + supMComp},
        {"交集保留", intersection},
        {"超级媒体", supMedia},
        {"平均命中", shotAvg},
        {"超级分布", "E|0-1;" + supFB + "|M0:0-5+0-9/M1:0-5+0-9/M2:0-5+0-9/M3:0-1+0-2/|E:0-1"},
    };
}

}  // namespace cf::bench
