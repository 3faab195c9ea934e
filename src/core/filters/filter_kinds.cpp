#include "core/filters/filter_kinds.h"

#include "core/filters/comm_filter.h"

namespace cf::filters {

namespace {

template <typename Kind>
std::unique_ptr<TFilter> make() {
    return std::make_unique<Kind>();
}

}  // namespace

const std::vector<FilterKind>& filterKinds() {
    static const std::vector<FilterKind> kinds = {
        {"常规过滤", make<TCommFilter>},
        {"匹配过滤", nullptr},
        {"二码过滤", nullptr},
        {"个数过滤", nullptr},
        {"常用指标", nullptr},
        {"差值组合", nullptr},
        {"超级媒体", nullptr},
        {"奇偶过滤", nullptr},
        {"平均命中", nullptr},
        {"邻期组合", nullptr},
        {"振幅过滤", nullptr},
        {"合值组合", nullptr},
        {"大小过滤", nullptr},
        {"012路过滤", nullptr},
        {"相对大小", nullptr},
        {"号码遗传", nullptr},
        {"遗漏总值", nullptr},
        {"比例过滤", nullptr},
        {"余数过滤", nullptr},
        {"超级分布", nullptr},
        {"数据类型", nullptr},
        {"单值排除", nullptr},
        {"加胆过滤", nullptr},
        {"特征过滤", nullptr},
        {"历史个数", nullptr},
        {"历史开奖", nullptr},
        {"交集滤除", nullptr},
        {"交集保留", nullptr},
        {"3D变换", nullptr},
        {"号码生克", nullptr},
        {"超级对比", nullptr},
    };
    return kinds;
}

std::unique_ptr<TFilter> createFilterByName(std::string_view name) {
    for (const auto& kind : filterKinds()) {
        if (kind.name == name && kind.create) return kind.create();
    }
    return std::make_unique<TFilter>(std::string(name));
}

}  // namespace cf::filters
