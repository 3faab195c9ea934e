/*
 * Checks sha256Hex against fixed lowercase hex digests, and checks that fileSha256Hex gives the
 * same digest for a file's bytes and std::nullopt for a file that does not exist.
 */
#include "base/sha256.h"

#include <gtest/gtest.h>

#include "support/temp_dir.h"

namespace cf::base {
namespace {

TEST(Sha256, KnownDigestsAcrossBlockBoundaries) {
    struct Case {
        std::string bytes;
        const char* digest;
    };
    // The 56-byte input leaves no room in its block for the padding and length, so its digest
    // spans two blocks, and the million bytes span many.
    for (const Case& c : {
             Case{"", "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855"},
             Case{"abc", "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad"},
             Case{"abcdbcdecdefdefgefghfghighijhijkijkljklmklmnlmnomnopnopq",
                  "248d6a61d20638b8e5c026930c3e6039a33ce45964ff2167f6ecedd419db06c1"},
             Case{std::string(1000000, 'a'), "cdc76e5c9914fb9281a1c7e284d73e67f1809a48a497200e046d39ccc7112cd0"},
         }) {
        // The size is streamed instead of the bytes so that a failure on the million-byte input
        // stays readable.
        EXPECT_EQ(sha256Hex(c.bytes), c.digest) << c.bytes.size();
    }
}

TEST(Sha256, FileDigestOrNothing) {
    cf::test::TempDir dir;
    cf::test::writeBytes(dir / "a.so", "abc");
    EXPECT_EQ(fileSha256Hex(dir / "a.so"), sha256Hex("abc"));
    EXPECT_EQ(fileSha256Hex(dir / "missing.so"), std::nullopt);
}

}  // namespace
}  // namespace cf::base
