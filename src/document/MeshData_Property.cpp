#include <MeshData_Property.h>

#include <atomic>
#include <cstring>

TCollection_AsciiString MeshData_Property::generateId()
{
  static std::atomic<int> THE_COUNTER(0);
  return TCollection_AsciiString("prop_") + TCollection_AsciiString(++THE_COUNTER);
}

MeshData_Property::MeshData_Property(const TCollection_AsciiString& theName, const MappingType theMapping)
: myId(generateId()),
  myName(theName),
  myCSRangeFrom(0.0),
  myCSRangeTo(1.0),
  myTimeValue(0.0),
  myTimeStep(-1),
  myMapping(theMapping),
  myIsInversed(false)
{
}

bool MeshData_Property::isLess(const MeshData_Property& theA, const MeshData_Property& theB)
{
  // Deciding on the time-step presence alone in both directions keeps the
  // order strict: a quantity with a step never sorts before one without.
  if (theA.HasTimeStep() != theB.HasTimeStep())
    return !theA.HasTimeStep();
  if (theA.myName != theB.myName)
    return std::strncmp(theA.myName.ToCString(), theB.myName.ToCString(),
                        static_cast<size_t>(theA.myName.Length()) + 1) < 0;
  return theA.myTimeStep < theB.myTimeStep;
}
