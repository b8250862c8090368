#ifndef gp_XY_HeaderFile
#define gp_XY_HeaderFile

#include <gp.hxx>
#include <Standard_ConstructionError.hxx>
#include <Standard_OutOfRange.hxx>

class gp_Mat2d;

//! A pair of reals: the coordinates behind 2D points, vectors and directions.
class gp_XY
{
public:
  gp_XY() : x(0.0), y(0.0) {}
  gp_XY(const Standard_Real theX, const Standard_Real theY) : x(theX), y(theY) {}

  void SetCoord(const Standard_Real theX, const Standard_Real theY) { x = theX; y = theY; }
  //! Sets coordinate theIndex (1 = X, 2 = Y).
  void SetCoord(const Standard_Integer theIndex, const Standard_Real theValue) { ChangeCoord(theIndex) = theValue; }
  void SetX(const Standard_Real theX) { x = theX; }
  void SetY(const Standard_Real theY) { y = theY; }

  Standard_Real Coord(const Standard_Integer theIndex) const
  {
    if (theIndex < 1 || theIndex > 2)
      throw Standard_OutOfRange("gp_XY::Coord() - index is out of range [1, 2]");
    return theIndex == 1 ? x : y;
  }
  Standard_Real& ChangeCoord(const Standard_Integer theIndex)
  {
    if (theIndex < 1 || theIndex > 2)
      throw Standard_OutOfRange("gp_XY::ChangeCoord() - index is out of range [1, 2]");
    return theIndex == 1 ? x : y;
  }
  void Coord(Standard_Real& theX, Standard_Real& theY) const { theX = x; theY = y; }
  Standard_Real X() const { return x; }
  Standard_Real Y() const { return y; }

  //! The Euclidean norm, exact also when the squares would underflow or overflow.
  Standard_Real Modulus() const
  {
    const Standard_Real aSq = x * x + y * y;
    if (aSq > 1.0e-290 && aSq < 1.0e290)
      return std::sqrt(aSq);
    return std::hypot(x, y);
  }
  Standard_Real SquareModulus() const { return x * x + y * y; }

  //! True when both coordinates differ from theOther's by at most theTolerance.
  Standard_Boolean IsEqual(const gp_XY& theOther, const Standard_Real theTolerance) const
  {
    return std::fabs(x - theOther.x) <= theTolerance && std::fabs(y - theOther.y) <= theTolerance;
  }

  void Add(const gp_XY& theOther) { x += theOther.x; y += theOther.y; }
  void operator+=(const gp_XY& theOther) { Add(theOther); }
  gp_XY Added(const gp_XY& theOther) const { return gp_XY(x + theOther.x, y + theOther.y); }
  gp_XY operator+(const gp_XY& theOther) const { return Added(theOther); }

  void Subtract(const gp_XY& theOther) { x -= theOther.x; y -= theOther.y; }
  void operator-=(const gp_XY& theOther) { Subtract(theOther); }
  gp_XY Subtracted(const gp_XY& theOther) const { return gp_XY(x - theOther.x, y - theOther.y); }
  gp_XY operator-(const gp_XY& theOther) const { return Subtracted(theOther); }

  //! The Z component of the 3D cross product: x * theRight.y - y * theRight.x.
  Standard_Real Crossed(const gp_XY& theRight) const { return x * theRight.y - y * theRight.x; }
  Standard_Real operator^(const gp_XY& theRight) const { return Crossed(theRight); }
  Standard_Real CrossMagnitude(const gp_XY& theRight) const { return std::fabs(Crossed(theRight)); }
  Standard_Real CrossSquareMagnitude(const gp_XY& theRight) const
  {
    const Standard_Real aZ = Crossed(theRight);
    return aZ * aZ;
  }

  void Divide(const Standard_Real theScalar) { x /= theScalar; y /= theScalar; }
  void operator/=(const Standard_Real theScalar) { Divide(theScalar); }
  gp_XY Divided(const Standard_Real theScalar) const { return gp_XY(x / theScalar, y / theScalar); }
  gp_XY operator/(const Standard_Real theScalar) const { return Divided(theScalar); }

  Standard_Real Dot(const gp_XY& theOther) const { return x * theOther.x + y * theOther.y; }
  Standard_Real operator*(const gp_XY& theOther) const { return Dot(theOther); }

  void Multiply(const Standard_Real theScalar) { x *= theScalar; y *= theScalar; }
  void operator*=(const Standard_Real theScalar) { Multiply(theScalar); }
  //! Coordinate-wise product.
  void Multiply(const gp_XY& theOther) { x *= theOther.x; y *= theOther.y; }
  void operator*=(const gp_XY& theOther) { Multiply(theOther); }
  //! this = theMatrix * this
  void Multiply(const gp_Mat2d& theMatrix);
  void operator*=(const gp_Mat2d& theMatrix) { Multiply(theMatrix); }
  gp_XY Multiplied(const Standard_Real theScalar) const { return gp_XY(x * theScalar, y * theScalar); }
  gp_XY operator*(const Standard_Real theScalar) const { return Multiplied(theScalar); }
  gp_XY Multiplied(const gp_XY& theOther) const { return gp_XY(x * theOther.x, y * theOther.y); }
  gp_XY Multiplied(const gp_Mat2d& theMatrix) const;
  gp_XY operator*(const gp_Mat2d& theMatrix) const { return Multiplied(theMatrix); }

  //! Divides by the modulus; Standard_ConstructionError when it is at most gp::Resolution().
  void Normalize()
  {
    const Standard_Real aD = Modulus();
    if (aD <= gp::Resolution())
      throw Standard_ConstructionError("gp_XY::Normalize() - vector has zero norm");
    x /= aD;
    y /= aD;
  }
  gp_XY Normalized() const
  {
    const Standard_Real aD = Modulus();
    if (aD <= gp::Resolution())
      throw Standard_ConstructionError("gp_XY::Normalized() - vector has zero norm");
    return gp_XY(x / aD, y / aD);
  }

  void Reverse() { x = -x; y = -y; }
  gp_XY Reversed() const { return gp_XY(-x, -y); }
  gp_XY operator-() const { return Reversed(); }

  //! this = theA1 * theXY1 + theA2 * theXY2 + theXY3
  void SetLinearForm(const Standard_Real theA1, const gp_XY& theXY1,
                     const Standard_Real theA2, const gp_XY& theXY2, const gp_XY& theXY3)
  {
    x = theA1 * theXY1.x + theA2 * theXY2.x + theXY3.x;
    y = theA1 * theXY1.y + theA2 * theXY2.y + theXY3.y;
  }
  void SetLinearForm(const Standard_Real theA1, const gp_XY& theXY1,
                     const Standard_Real theA2, const gp_XY& theXY2)
  {
    x = theA1 * theXY1.x + theA2 * theXY2.x;
    y = theA1 * theXY1.y + theA2 * theXY2.y;
  }
  void SetLinearForm(const Standard_Real theA1, const gp_XY& theXY1, const gp_XY& theXY2)
  {
    x = theA1 * theXY1.x + theXY2.x;
    y = theA1 * theXY1.y + theXY2.y;
  }
  void SetLinearForm(const gp_XY& theXY1, const gp_XY& theXY2)
  {
    x = theXY1.x + theXY2.x;
    y = theXY1.y + theXY2.y;
  }

  void DumpJson(Standard_OStream& theStream) const
  {
    theStream << "\"gp_XY\": [" << x << ", " << y << "]";
  }

private:
  Standard_Real x;
  Standard_Real y;
};

inline gp_XY operator*(const Standard_Real theScalar, const gp_XY& theCoord) { return theCoord.Multiplied(theScalar); }
inline gp_XY operator*(const gp_Mat2d& theMatrix, const gp_XY& theCoord) { return theCoord.Multiplied(theMatrix); }

#endif
