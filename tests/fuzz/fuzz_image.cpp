// Decodes any bytes as a PNG, JPEG or BMP picture; what decodes must encode
// again and decode to the same size.
#include "Fuzz_Tools.hxx"

#include <Image_AlienPixMap.hxx>

#include <cstdint>
#include <sstream>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* theData, std::size_t theSize)
{
  Fuzz_Tools::SilenceMessages();
  quorvane::handle<Image_AlienPixMap> anImage = new Image_AlienPixMap();
  if (!anImage->Load(theData, theSize, "fuzz"))
    return 0;
  std::stringstream aStream;
  if (!anImage->Save(aStream, "png"))
    return 0; // formats without a PNG encoding (e.g. float) may be refused
  quorvane::handle<Image_AlienPixMap> aCopy = new Image_AlienPixMap();
  if (!aCopy->Load(aStream, "copy.png")
   || aCopy->SizeX() != anImage->SizeX() || aCopy->SizeY() != anImage->SizeY())
    Fuzz_Tools::Fail("read back");
  return 0;
}
