// The spellings that the speech engine converts between. Its exports take them as ints.
#pragma once

namespace kavel {

// The `scheme` of KVVOC_text2MapCode and the `target` of KVVOC_getMapCode.
enum class MapScheme : int { zhuyin = 1, tongyong = 2, hanyu = 3, keyLetters = 4, mps2 = 5, wadeGiles = 6 };

// The `source` of KVVOC_getMapCode. Any other number means Tongyong.
enum class MapSource : int { hanyu = 0, tongyong = 1, zhuyin = 2, zhuyinToo = 3 };

} // namespace kavel
