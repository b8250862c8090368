#include <Standard_Real.hxx>
#include <Standard_Integer.hxx>

#include <cstring>

Standard_Integer HashCode(const Standard_Real theValue, const Standard_Integer theUpperBound)
{
  // +0.0 and -0.0 are equal and must hash alike.
  const Standard_Real aValue = theValue == 0.0 ? 0.0 : theValue;
  std::uint64_t aBits = 0;
  std::memcpy(&aBits, &aValue, sizeof(aBits));
  return HashCode(aBits, theUpperBound);
}
