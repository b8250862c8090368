// Loads any bytes as a font from memory and from a file: faces, metrics,
// advances, glyph bitmaps and text boxes hold their promises.
#include "Fuzz_Font.hxx"
#include "Fuzz_Tools.hxx"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* theData, std::size_t theSize)
{
  Fuzz_Tools::SilenceMessages();
  Fuzz_Font::RunFont(theData, theSize);
  return 0;
}
