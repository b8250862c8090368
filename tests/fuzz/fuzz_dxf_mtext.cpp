// Lays any bytes (up to 4 KB) out as the font name and text of a paragraph
// text, with its format codes.
#include "Fuzz_Dxf.hxx"
#include "Fuzz_Tools.hxx"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* theData, std::size_t theSize)
{
  Fuzz_Tools::SilenceMessages();
  Fuzz_Dxf::DrawMText(theData, theSize);
  return 0;
}
