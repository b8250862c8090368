// Decodes any bytes (up to 16 KB) into the surfaces, chart and limits of an
// XT intersection curve and translates it, then the same bytes into a
// rolling-ball blend.
#include "Fuzz_XtImplicit.hxx"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* theData, std::size_t theSize)
{
  if (theSize > 16 * 1024)
    return 0;
  Fuzz_XtImplicit::Intersection(theData, theSize);
  return Fuzz_XtImplicit::Blend(theData, theSize);
}
