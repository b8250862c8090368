#ifndef Poly_Triangle_HeaderFile
#define Poly_Triangle_HeaderFile

#include <Standard_OutOfRange.hxx>
#include <Standard_TypeDef.hxx>

//! Three node indices of a triangulation. The storage is exactly three
//! ints, so an array of triangles is a contiguous index buffer.
class Poly_Triangle
{
public:
  Poly_Triangle() : myNodes{0, 0, 0} {}
  Poly_Triangle(const Standard_Integer theN1, const Standard_Integer theN2, const Standard_Integer theN3)
  : myNodes{theN1, theN2, theN3} {}

  void Set(const Standard_Integer theN1, const Standard_Integer theN2, const Standard_Integer theN3)
  {
    myNodes[0] = theN1;
    myNodes[1] = theN2;
    myNodes[2] = theN3;
  }

  //! Sets corner theIndex (1..3); Standard_OutOfRange otherwise.
  void Set(const Standard_Integer theIndex, const Standard_Integer theNode)
  {
    checkIndex(theIndex, "Poly_Triangle::Set");
    myNodes[theIndex - 1] = theNode;
  }

  void Get(Standard_Integer& theN1, Standard_Integer& theN2, Standard_Integer& theN3) const
  {
    theN1 = myNodes[0];
    theN2 = myNodes[1];
    theN3 = myNodes[2];
  }

  //! Corner theIndex (1..3); Standard_OutOfRange otherwise.
  Standard_Integer Value(const Standard_Integer theIndex) const
  {
    checkIndex(theIndex, "Poly_Triangle::Value");
    return myNodes[theIndex - 1];
  }
  Standard_Integer operator()(const Standard_Integer theIndex) const { return Value(theIndex); }

  Standard_Integer& ChangeValue(const Standard_Integer theIndex)
  {
    checkIndex(theIndex, "Poly_Triangle::ChangeValue");
    return myNodes[theIndex - 1];
  }
  Standard_Integer& operator()(const Standard_Integer theIndex) { return ChangeValue(theIndex); }

  bool operator==(const Poly_Triangle& theOther) const
  {
    return myNodes[0] == theOther.myNodes[0] && myNodes[1] == theOther.myNodes[1] && myNodes[2] == theOther.myNodes[2];
  }
  bool operator!=(const Poly_Triangle& theOther) const { return !(*this == theOther); }

private:
  static void checkIndex(const Standard_Integer theIndex, const char* theWhere)
  {
    if (theIndex < 1 || theIndex > 3)
      throw Standard_OutOfRange(theWhere);
  }

  Standard_Integer myNodes[3];
};

#endif
