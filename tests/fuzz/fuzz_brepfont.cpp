// Glyph faces of the installed fonts at any size, aspect and width, for
// any code points.
#include "Fuzz_Font.hxx"
#include "Fuzz_Tools.hxx"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* theData, std::size_t theSize)
{
  Fuzz_Tools::SilenceMessages();
  Fuzz_Font::RunBRepFont(theData, theSize);
  return 0;
}
