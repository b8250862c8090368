#ifndef TopAbs_HeaderFile
#define TopAbs_HeaderFile

#include <Standard_TypeDef.hxx>
#include <TopAbs_Orientation.hxx>
#include <TopAbs_ShapeEnum.hxx>
#include <TopAbs_State.hxx>

//! Algebra of orientations and names of the topological enumerations.
class TopAbs
{
public:
  //! Orientation of a shape used with theO1 inside a shape used with theO2:
  //! a forward container keeps theO1, a reversed one reverses it, and an
  //! internal or external container imposes its own orientation.
  static TopAbs_Orientation Compose(const TopAbs_Orientation theO1, const TopAbs_Orientation theO2);

  //! FORWARD <-> REVERSED; INTERNAL and EXTERNAL are their own reverse.
  static TopAbs_Orientation Reverse(const TopAbs_Orientation theOri);

  //! FORWARD <-> REVERSED and INTERNAL <-> EXTERNAL: what is inside becomes outside.
  static TopAbs_Orientation Complement(const TopAbs_Orientation theOri);

  //! "COMPOUND" ... "SHAPE".
  static Standard_CString ShapeTypeToString(const TopAbs_ShapeEnum theType);
  //! Case-insensitive inverse of ShapeTypeToString; false (theType untouched) for an unknown name.
  static Standard_Boolean ShapeTypeFromString(const Standard_CString theName, TopAbs_ShapeEnum& theType);
  //! Like the other overload, TopAbs_SHAPE for an unknown name.
  static TopAbs_ShapeEnum ShapeTypeFromString(const Standard_CString theName);

  //! "FORWARD", "REVERSED", "INTERNAL", "EXTERNAL".
  static Standard_CString ShapeOrientationToString(const TopAbs_Orientation theOri);
  static Standard_Boolean ShapeOrientationFromString(const Standard_CString theName, TopAbs_Orientation& theOri);

  //! "IN", "OUT", "ON", "UNKNOWN".
  static Standard_CString StateToString(const TopAbs_State theState);
  static Standard_Boolean StateFromString(const Standard_CString theName, TopAbs_State& theState);

  static Standard_OStream& Print(const TopAbs_ShapeEnum theType, Standard_OStream& theStream);
  static Standard_OStream& Print(const TopAbs_Orientation theOri, Standard_OStream& theStream);
  static Standard_OStream& Print(const TopAbs_State theState, Standard_OStream& theStream);
};

inline Standard_OStream& operator<<(Standard_OStream& theStream, const TopAbs_ShapeEnum theType)
{
  return TopAbs::Print(theType, theStream);
}

inline Standard_OStream& operator<<(Standard_OStream& theStream, const TopAbs_Orientation theOri)
{
  return TopAbs::Print(theOri, theStream);
}

inline Standard_OStream& operator<<(Standard_OStream& theStream, const TopAbs_State theState)
{
  return TopAbs::Print(theState, theStream);
}

#endif
