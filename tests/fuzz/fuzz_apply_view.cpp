// Builds a saved view from any bytes (projection, points, directions, zoom,
// window sizes, clipping planes with any stored numbers) and applies it:
// the command must succeed and leave a finite camera and finite planes.
#include "Fuzz_ApplyView.hxx"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* theData, std::size_t theSize)
{
  Fuzz_Tools::SilenceMessages();
  if (const char* aFault = Fuzz_ApplyView::Run(theData, theSize))
  {
    // The command put the kernel's own signal handlers in place of the
    // fuzzer's, which therefore cannot keep the input: it is kept here.
    std::uint64_t aHash = 1469598103934665603ull;
    for (std::size_t anIndex = 0; anIndex < theSize; ++anIndex)
      aHash = (aHash ^ theData[anIndex]) * 1099511628211ull;
    const std::string aName = "crash-apply-view-" + std::to_string(aHash);
    if (std::FILE* aFile = std::fopen(aName.c_str(), "wb"))
    {
      std::fwrite(theData, 1, theSize, aFile);
      std::fclose(aFile);
    }
    std::fprintf(stderr, "input kept in %s\n", aName.c_str());
    Fuzz_Tools::Fail(aFault);
  }
  return 0;
}
