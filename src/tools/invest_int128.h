#pragma once
// Products of amounts and percent targets can pass 64 bits; GCC's 128-bit
// integer keeps the yield and target arithmetic exact.

namespace cf::tools {

__extension__ typedef __int128 Int128;

}  // namespace cf::tools
