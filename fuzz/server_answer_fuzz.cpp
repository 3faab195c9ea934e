// The texts the online services get from the server: the same input read as
// an advertisement list, a message list, update information and a broadcast
// page. Advertisements keep to their count and form and come back the same
// from the "ad.dat" lines they write; messages have a text and a link; an
// update is offered only for a short version above our own.

#include <string>

#include "app/broadcast_service.h"
#include "app/update_check.h"
#include "base/gbk.h"
#include "base/text_file.h"
#include "fuzz_support.h"
#include "online/ad_list.h"
#include "online/message_list.h"

namespace {

using namespace cf;

bool trimmedText(const std::string& text) {
    return text.empty() || (text.front() != ' ' && text.back() != ' ');
}

void checkAds(std::string_view text) {
    const std::filesystem::path folder = "/ads";
    const auto ads = online::parseAdList(text, folder);
    FUZZ_CHECK(ads.size() <= base::splitLines(text).size() / 4);
    for (const auto& ad : ads) {
        FUZZ_CHECK(!ad.imageSource.empty());
        FUZZ_CHECK(ad.imageSource.find_first_of("ABCDEFGHIJKLMNOPQRSTUVWXYZ") == std::string::npos);
        const auto name = ad.localFile.filename();
        FUZZ_CHECK(ad.localFile.parent_path() == folder && !name.empty() && name != "." && name != "..");
    }
    std::string written;
    for (const auto& line : online::adFileLines(ads)) written += line + "\r\n";
    const auto again = online::parseAdList(written, folder);
    FUZZ_CHECK(again.size() == ads.size());
    for (std::size_t i = 0; i < ads.size() && i < again.size(); ++i) {
        FUZZ_CHECK(again[i].localFile == ads[i].localFile);
        FUZZ_CHECK(again[i].stayTime == ads[i].stayTime);
    }
}

void checkMessages(std::string_view text) {
    for (const auto& message : online::parseMessageList(base::gbkToUtf8(text), "http://home/")) {
        FUZZ_CHECK(!message.text.empty() && !message.link.empty());
        FUZZ_CHECK(trimmedText(message.caption) && trimmedText(message.link));
    }
}

void checkUpdate(std::string_view text) {
    const auto answer = app::updateAnswer(app::UpdateCheckKind::Manual, text);
    if (answer.show == app::UpdateAnswer::Show::Dialog) {
        FUZZ_CHECK(answer.info.version.size() <= 5 && online::offersUpdate(answer.info.version));
    }
    if (text.empty()) FUZZ_CHECK(answer.show == app::UpdateAnswer::Show::Information);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    checkAds(text);
    checkMessages(text);
    checkUpdate(text);
    const std::string page = app::broadcastHtml(text);
    FUZZ_CHECK(page == text || fuzz::validUtf8(page));
    return 0;
}
