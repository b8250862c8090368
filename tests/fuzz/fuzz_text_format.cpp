// Lays out any bytes as UTF-8 with the alignments, wrapping and fonts the
// first two bytes choose: finite positions, glyphs within the text's box.
#include "Fuzz_Font.hxx"
#include "Fuzz_Tools.hxx"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* theData, std::size_t theSize)
{
  Fuzz_Tools::SilenceMessages();
  Fuzz_Font::RunTextFormat(theData, theSize);
  return 0;
}
