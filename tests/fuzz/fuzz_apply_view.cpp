// Builds a saved view from any bytes (projection, points, directions, zoom,
// window sizes, clipping planes with any stored numbers) and applies it:
// the command must succeed and leave a finite camera and finite planes.
#include "Fuzz_ApplyView.hxx"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* theData, std::size_t theSize)
{
  Fuzz_Tools::SilenceMessages();
  Fuzz_ApplyView::Run(theData, theSize);
  return 0;
}
