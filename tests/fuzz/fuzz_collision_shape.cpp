// Turns bytes into a mesh (nodes that may be NaN, quads, indices out of
// range) held both as an application mesh and as a kernel triangulation,
// builds the static per-face shape (flags 24) and the convex hull (flags 30)
// of both, drops the hull onto the static mesh and steps 120 times: no
// crash, no hang, no placement that is not finite (body and input format
// in Fuzz_CollisionShape.hxx).
#include "Fuzz_CollisionShape.hxx"
#include "Fuzz_Tools.hxx"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* theData, std::size_t theSize)
{
  Fuzz_Tools::SilenceMessages();
  if (const char* aFault = Fuzz_CollisionShape::Run(theData, theSize))
    Fuzz_Tools::Fail(aFault);
  return 0;
}
