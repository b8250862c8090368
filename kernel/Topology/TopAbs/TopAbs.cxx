#include <TopAbs.hxx>

#include <cctype>
#include <ostream>

namespace
{

  const char* const THE_TYPE_NAMES[] = {"COMPOUND", "COMPSOLID", "SOLID",  "SHELL", "FACE",
                                        "WIRE",     "EDGE",      "VERTEX", "SHAPE"};
  const char* const THE_ORIENTATION_NAMES[] = {"FORWARD", "REVERSED", "INTERNAL", "EXTERNAL"};
  const char* const THE_STATE_NAMES[] = {"IN", "OUT", "ON", "UNKNOWN"};

  bool equalsNoCase(const char* theA, const char* theB)
  {
    for (; *theA != '\0' && *theB != '\0'; ++theA, ++theB)
    {
      if (std::toupper(static_cast<unsigned char>(*theA)) != std::toupper(static_cast<unsigned char>(*theB)))
        return false;
    }
    return *theA == *theB;
  }

  //! Sets theValue to the enumerator named theName in theNames
  //! (case-insensitive); false, theValue untouched, when absent.
  template <class Enum, int N>
  bool fromName(const char* const (&theNames)[N], const Standard_CString theName, Enum& theValue)
  {
    if (theName == nullptr)
      return false;
    for (int anIndex = 0; anIndex < N; ++anIndex)
    {
      if (equalsNoCase(theNames[anIndex], theName))
      {
        theValue = static_cast<Enum>(anIndex);
        return true;
      }
    }
    return false;
  }
}

TopAbs_Orientation TopAbs::Compose(const TopAbs_Orientation theO1, const TopAbs_Orientation theO2)
{
  // Rows: the container's orientation theO2; columns: the contained theO1.
  static const TopAbs_Orientation THE_TABLE[4][4] = {
    {TopAbs_FORWARD, TopAbs_REVERSED, TopAbs_INTERNAL, TopAbs_EXTERNAL},
    {TopAbs_REVERSED, TopAbs_FORWARD, TopAbs_INTERNAL, TopAbs_EXTERNAL},
    {TopAbs_INTERNAL, TopAbs_INTERNAL, TopAbs_INTERNAL, TopAbs_INTERNAL},
    {TopAbs_EXTERNAL, TopAbs_EXTERNAL, TopAbs_EXTERNAL, TopAbs_EXTERNAL}};
  return THE_TABLE[theO2][theO1];
}

TopAbs_Orientation TopAbs::Reverse(const TopAbs_Orientation theOri)
{
  static const TopAbs_Orientation THE_TABLE[4] = {TopAbs_REVERSED, TopAbs_FORWARD, TopAbs_INTERNAL, TopAbs_EXTERNAL};
  return THE_TABLE[theOri];
}

TopAbs_Orientation TopAbs::Complement(const TopAbs_Orientation theOri)
{
  static const TopAbs_Orientation THE_TABLE[4] = {TopAbs_REVERSED, TopAbs_FORWARD, TopAbs_EXTERNAL, TopAbs_INTERNAL};
  return THE_TABLE[theOri];
}

Standard_CString TopAbs::ShapeTypeToString(const TopAbs_ShapeEnum theType)
{
  return THE_TYPE_NAMES[theType];
}

Standard_Boolean TopAbs::ShapeTypeFromString(const Standard_CString theName, TopAbs_ShapeEnum& theType)
{
  return fromName(THE_TYPE_NAMES, theName, theType);
}

TopAbs_ShapeEnum TopAbs::ShapeTypeFromString(const Standard_CString theName)
{
  TopAbs_ShapeEnum aType = TopAbs_SHAPE;
  ShapeTypeFromString(theName, aType);
  return aType;
}

Standard_CString TopAbs::ShapeOrientationToString(const TopAbs_Orientation theOri)
{
  return THE_ORIENTATION_NAMES[theOri];
}

Standard_Boolean TopAbs::ShapeOrientationFromString(const Standard_CString theName, TopAbs_Orientation& theOri)
{
  return fromName(THE_ORIENTATION_NAMES, theName, theOri);
}

Standard_CString TopAbs::StateToString(const TopAbs_State theState)
{
  return THE_STATE_NAMES[theState];
}

Standard_Boolean TopAbs::StateFromString(const Standard_CString theName, TopAbs_State& theState)
{
  return fromName(THE_STATE_NAMES, theName, theState);
}

Standard_OStream& TopAbs::Print(const TopAbs_ShapeEnum theType, Standard_OStream& theStream)
{
  return theStream << ShapeTypeToString(theType);
}

Standard_OStream& TopAbs::Print(const TopAbs_Orientation theOri, Standard_OStream& theStream)
{
  return theStream << ShapeOrientationToString(theOri);
}

Standard_OStream& TopAbs::Print(const TopAbs_State theState, Standard_OStream& theStream)
{
  return theStream << StateToString(theState);
}
