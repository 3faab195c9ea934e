/*
 * Builds the table of filter kinds, each a display name paired with a factory, and turns a name
 * into a filter by trying the table in order. The table is a function-local static, built on the
 * first call and shared by every later call. createFilterByName returns the first entry whose name
 * matches and whose factory is set. A name without such an entry gets a bare TFilter that carries
 * the name.
 */
#include "core/filters/filter_kinds.h"

#include "core/filters/comm_filter.h"
#include "core/filters/kinds/add_dan_flt.h"
#include "core/filters/kinds/big_small_flt.h"
#include "core/filters/kinds/change3d_flt.h"
#include "core/filters/kinds/code_charact_flt.h"
#include "core/filters/kinds/count_flt.h"
#include "core/filters/kinds/data_type_flt.h"
#include "core/filters/kinds/his_count_ex_flt.h"
#include "core/filters/kinds/his_kj_flt.h"
#include "core/filters/kinds/intersection_flt.h"
#include "core/filters/kinds/inherit_flt.h"
#include "core/filters/kinds/item_del_flt.h"
#include "core/filters/kinds/lu012_flt.h"
#include "core/filters/kinds/miss_sum_flt.h"
#include "core/filters/kinds/mod_flt.h"
#include "core/filters/kinds/near_flt.h"
#include "core/filters/kinds/odd_even_flt.h"
#include "core/filters/kinds/scale_flt.h"
#include "core/filters/kinds/shot_avg_flt.h"
#include "core/filters/kinds/shot_num_flt.h"
#include "core/filters/kinds/sub_flt.h"
#include "core/filters/kinds/sum_end_flt.h"
#include "core/filters/kinds/sum_flt.h"
#include "core/filters/kinds/sup_fb_flt.h"
#include "core/filters/kinds/sup_mcomp_flt.h"
#include "core/filters/kinds/sup_media_flt.h"
#include "core/filters/kinds/swing_flt.h"
#include "core/filters/kinds/two_code_flt.h"
#include "core/filters/kinds/xd_big_small_flt.h"
#include "core/filters/kinds/xsxk_flt.h"

namespace cf::filters {

namespace {

// Gives every table entry the same factory signature; each listed kind must therefore be
// default-constructible.
template <typename Kind>
std::unique_ptr<TFilter> make() {
    return std::make_unique<Kind>();
}

}  // namespace

const std::vector<FilterKind>& filterKinds() {
    // Built once, on the first call; the language makes that first initialisation thread-safe, and
    // every call returns this same vector.
    static const std::vector<FilterKind> kinds = {
        {"常规过滤", make<TCommFilter>},
        {"匹配过滤", make<TShotNumFlt>},
        {"二码过滤", make<TTwoCodeFlt>},
        {"个数过滤", make<TCountFlt>},
        {"常用指标", make<TSumFlt>},
        {"差值组合", make<TSubFlt>},
        {"超级媒体", make<TSupMediaFlt>},
        {"奇偶过滤", make<TOddEvenFlt>},
        {"平均命中", make<TShotAvgFlt>},
        {"邻期组合", make<TNearFlt>},
        {"振幅过滤", make<TSwingFlt>},
        {"合值组合", make<TSumEndFlt>},
        {"大小过滤", make<TBigSmallFlt>},
        {"012路过滤", make<T012LuFlt>},
        {"相对大小", make<TXDBigSmallFlt>},
        {"号码遗传", make<TInheritFlt>},
        {"遗漏总值", make<TMissSumFlt>},
        {"比例过滤", make<TScaleFlt>},
        {"余数过滤", make<TModFlt>},
        {"超级分布", make<TSupFBFlt>},
        {"数据类型", make<TDataTypeFlt>},
        {"单值排除", make<TItemDelFlt>},
        {"加胆过滤", make<TAddDanFlt>},
        {"特征过滤", make<TCodeCharactFlt>},
        {"历史个数", make<THisCountExFlt>},
        {"历史开奖", make<THisKjFlt>},
        {"交集滤除", make<TIntersectionExFlt>},
        {"交集保留", make<TIntersectionKeepFlt>},
        {"3D变换", make<T3DChangeFlt>},
        {"号码生克", make<TXSXKFlt>},
        {"超级对比", make<TSupMCompFlt>},
    };
    return kinds;
}

std::unique_ptr<TFilter> createFilterByName(std::string_view name) {
    for (const auto& kind : filterKinds()) {
        // An entry with an empty factory is passed over. With duplicate names, the earlier entry
        // wins.
        if (kind.name == name && kind.create) return kind.create();
    }
    // No kind matched, so the name is kept on a bare filter (for example, "foo" gives
    // TFilter("foo")).
    return std::make_unique<TFilter>(std::string(name));
}

}  // namespace cf::filters
