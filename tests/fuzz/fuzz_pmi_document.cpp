// Any bytes as an XCAF document with dimensions, datums, tolerances, notes
// and views, imported by the GD&T importer and by the viewer's PMI
// controller, shown, dragged, built as shapes and saved.
#include "Fuzz_PmiDocument.hxx"
#include "Fuzz_Tools.hxx"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* theData, std::size_t theSize)
{
  Fuzz_Tools::SilenceMessages();
  Fuzz_PmiDocument::Run(theData, theSize);
  return 0;
}
