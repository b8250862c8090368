#ifndef gp_XYZ_HeaderFile
#define gp_XYZ_HeaderFile

#include <gp.hxx>
#include <Standard_ConstructionError.hxx>
#include <Standard_OutOfRange.hxx>

class gp_Mat;

//! A triple of reals: the coordinates behind points, vectors and directions,
//! with the arithmetic they share.
class gp_XYZ
{
public:
  gp_XYZ() : x(0.0), y(0.0), z(0.0) {}
  gp_XYZ(const Standard_Real theX, const Standard_Real theY, const Standard_Real theZ)
  : x(theX), y(theY), z(theZ) {}

  void SetCoord(const Standard_Real theX, const Standard_Real theY, const Standard_Real theZ)
  {
    x = theX;
    y = theY;
    z = theZ;
  }
  //! Sets coordinate theIndex (1 = X, 2 = Y, 3 = Z).
  void SetCoord(const Standard_Integer theIndex, const Standard_Real theValue) { ChangeCoord(theIndex) = theValue; }
  void SetX(const Standard_Real theX) { x = theX; }
  void SetY(const Standard_Real theY) { y = theY; }
  void SetZ(const Standard_Real theZ) { z = theZ; }

  //! Coordinate theIndex (1 = X, 2 = Y, 3 = Z); Standard_OutOfRange otherwise.
  Standard_Real Coord(const Standard_Integer theIndex) const
  {
    if (theIndex < 1 || theIndex > 3)
      throw Standard_OutOfRange("gp_XYZ::Coord() - index is out of range [1, 3]");
    return (&x)[theIndex - 1];
  }
  Standard_Real& ChangeCoord(const Standard_Integer theIndex)
  {
    if (theIndex < 1 || theIndex > 3)
      throw Standard_OutOfRange("gp_XYZ::ChangeCoord() - index is out of range [1, 3]");
    return (&x)[theIndex - 1];
  }
  void Coord(Standard_Real& theX, Standard_Real& theY, Standard_Real& theZ) const
  {
    theX = x;
    theY = y;
    theZ = z;
  }
  Standard_Real X() const { return x; }
  Standard_Real Y() const { return y; }
  Standard_Real Z() const { return z; }
  //! The three coordinates as a contiguous array.
  const Standard_Real* GetData() const { return &x; }
  Standard_Real* ChangeData() { return &x; }

  //! The Euclidean norm, exact also for coordinates whose squares would
  //! underflow or overflow a double.
  Standard_Real Modulus() const
  {
    const Standard_Real aSq = x * x + y * y + z * z;
    if (aSq > 1.0e-290 && aSq < 1.0e290)
      return std::sqrt(aSq);
    return scaledModulus();
  }
  Standard_Real SquareModulus() const { return x * x + y * y + z * z; }

  //! True when every coordinate differs from theOther's by at most theTolerance.
  Standard_Boolean IsEqual(const gp_XYZ& theOther, const Standard_Real theTolerance) const
  {
    return std::fabs(x - theOther.x) <= theTolerance
        && std::fabs(y - theOther.y) <= theTolerance
        && std::fabs(z - theOther.z) <= theTolerance;
  }

  void Add(const gp_XYZ& theOther) { x += theOther.x; y += theOther.y; z += theOther.z; }
  void operator+=(const gp_XYZ& theOther) { Add(theOther); }
  gp_XYZ Added(const gp_XYZ& theOther) const { return gp_XYZ(x + theOther.x, y + theOther.y, z + theOther.z); }
  gp_XYZ operator+(const gp_XYZ& theOther) const { return Added(theOther); }

  void Subtract(const gp_XYZ& theOther) { x -= theOther.x; y -= theOther.y; z -= theOther.z; }
  void operator-=(const gp_XYZ& theOther) { Subtract(theOther); }
  gp_XYZ Subtracted(const gp_XYZ& theOther) const { return gp_XYZ(x - theOther.x, y - theOther.y, z - theOther.z); }
  gp_XYZ operator-(const gp_XYZ& theOther) const { return Subtracted(theOther); }

  void Cross(const gp_XYZ& theRight)
  {
    const Standard_Real aX = y * theRight.z - z * theRight.y;
    const Standard_Real aY = z * theRight.x - x * theRight.z;
    z = x * theRight.y - y * theRight.x;
    x = aX;
    y = aY;
  }
  void operator^=(const gp_XYZ& theRight) { Cross(theRight); }
  gp_XYZ Crossed(const gp_XYZ& theRight) const
  {
    return gp_XYZ(y * theRight.z - z * theRight.y,
                  z * theRight.x - x * theRight.z,
                  x * theRight.y - y * theRight.x);
  }
  gp_XYZ operator^(const gp_XYZ& theRight) const { return Crossed(theRight); }
  Standard_Real CrossMagnitude(const gp_XYZ& theRight) const { return Crossed(theRight).Modulus(); }
  Standard_Real CrossSquareMagnitude(const gp_XYZ& theRight) const { return Crossed(theRight).SquareModulus(); }
  //! this = this ^ (theCoord1 ^ theCoord2)
  void CrossCross(const gp_XYZ& theCoord1, const gp_XYZ& theCoord2) { Cross(theCoord1.Crossed(theCoord2)); }
  gp_XYZ CrossCrossed(const gp_XYZ& theCoord1, const gp_XYZ& theCoord2) const
  {
    return Crossed(theCoord1.Crossed(theCoord2));
  }

  void Divide(const Standard_Real theScalar) { x /= theScalar; y /= theScalar; z /= theScalar; }
  void operator/=(const Standard_Real theScalar) { Divide(theScalar); }
  gp_XYZ Divided(const Standard_Real theScalar) const { return gp_XYZ(x / theScalar, y / theScalar, z / theScalar); }
  gp_XYZ operator/(const Standard_Real theScalar) const { return Divided(theScalar); }

  Standard_Real Dot(const gp_XYZ& theOther) const { return x * theOther.x + y * theOther.y + z * theOther.z; }
  Standard_Real operator*(const gp_XYZ& theOther) const { return Dot(theOther); }
  //! this . (theCoord1 ^ theCoord2)
  Standard_Real DotCross(const gp_XYZ& theCoord1, const gp_XYZ& theCoord2) const { return Dot(theCoord1.Crossed(theCoord2)); }

  void Multiply(const Standard_Real theScalar) { x *= theScalar; y *= theScalar; z *= theScalar; }
  void operator*=(const Standard_Real theScalar) { Multiply(theScalar); }
  //! Coordinate-wise product.
  void Multiply(const gp_XYZ& theOther) { x *= theOther.x; y *= theOther.y; z *= theOther.z; }
  void operator*=(const gp_XYZ& theOther) { Multiply(theOther); }
  //! this = theMatrix * this
  void Multiply(const gp_Mat& theMatrix);
  void operator*=(const gp_Mat& theMatrix) { Multiply(theMatrix); }
  gp_XYZ Multiplied(const Standard_Real theScalar) const { return gp_XYZ(x * theScalar, y * theScalar, z * theScalar); }
  gp_XYZ operator*(const Standard_Real theScalar) const { return Multiplied(theScalar); }
  gp_XYZ Multiplied(const gp_XYZ& theOther) const { return gp_XYZ(x * theOther.x, y * theOther.y, z * theOther.z); }
  gp_XYZ Multiplied(const gp_Mat& theMatrix) const;
  gp_XYZ operator*(const gp_Mat& theMatrix) const { return Multiplied(theMatrix); }

  //! Divides by the modulus; Standard_ConstructionError when it is at most gp::Resolution().
  void Normalize()
  {
    const Standard_Real aD = Modulus();
    if (aD <= gp::Resolution())
      throw Standard_ConstructionError("gp_XYZ::Normalize() - vector has zero norm");
    x /= aD;
    y /= aD;
    z /= aD;
  }
  gp_XYZ Normalized() const
  {
    const Standard_Real aD = Modulus();
    if (aD <= gp::Resolution())
      throw Standard_ConstructionError("gp_XYZ::Normalized() - vector has zero norm");
    return gp_XYZ(x / aD, y / aD, z / aD);
  }

  void Reverse() { x = -x; y = -y; z = -z; }
  gp_XYZ Reversed() const { return gp_XYZ(-x, -y, -z); }
  gp_XYZ operator-() const { return Reversed(); }

  //! this = theA1 * theXYZ1 + theA2 * theXYZ2 + theA3 * theXYZ3 + theXYZ4
  void SetLinearForm(const Standard_Real theA1, const gp_XYZ& theXYZ1,
                     const Standard_Real theA2, const gp_XYZ& theXYZ2,
                     const Standard_Real theA3, const gp_XYZ& theXYZ3,
                     const gp_XYZ& theXYZ4)
  {
    x = theA1 * theXYZ1.x + theA2 * theXYZ2.x + theA3 * theXYZ3.x + theXYZ4.x;
    y = theA1 * theXYZ1.y + theA2 * theXYZ2.y + theA3 * theXYZ3.y + theXYZ4.y;
    z = theA1 * theXYZ1.z + theA2 * theXYZ2.z + theA3 * theXYZ3.z + theXYZ4.z;
  }
  void SetLinearForm(const Standard_Real theA1, const gp_XYZ& theXYZ1,
                     const Standard_Real theA2, const gp_XYZ& theXYZ2,
                     const Standard_Real theA3, const gp_XYZ& theXYZ3)
  {
    x = theA1 * theXYZ1.x + theA2 * theXYZ2.x + theA3 * theXYZ3.x;
    y = theA1 * theXYZ1.y + theA2 * theXYZ2.y + theA3 * theXYZ3.y;
    z = theA1 * theXYZ1.z + theA2 * theXYZ2.z + theA3 * theXYZ3.z;
  }
  void SetLinearForm(const Standard_Real theA1, const gp_XYZ& theXYZ1,
                     const Standard_Real theA2, const gp_XYZ& theXYZ2,
                     const gp_XYZ& theXYZ3)
  {
    x = theA1 * theXYZ1.x + theA2 * theXYZ2.x + theXYZ3.x;
    y = theA1 * theXYZ1.y + theA2 * theXYZ2.y + theXYZ3.y;
    z = theA1 * theXYZ1.z + theA2 * theXYZ2.z + theXYZ3.z;
  }
  void SetLinearForm(const Standard_Real theA1, const gp_XYZ& theXYZ1,
                     const Standard_Real theA2, const gp_XYZ& theXYZ2)
  {
    x = theA1 * theXYZ1.x + theA2 * theXYZ2.x;
    y = theA1 * theXYZ1.y + theA2 * theXYZ2.y;
    z = theA1 * theXYZ1.z + theA2 * theXYZ2.z;
  }
  void SetLinearForm(const Standard_Real theA1, const gp_XYZ& theXYZ1, const gp_XYZ& theXYZ2)
  {
    x = theA1 * theXYZ1.x + theXYZ2.x;
    y = theA1 * theXYZ1.y + theXYZ2.y;
    z = theA1 * theXYZ1.z + theXYZ2.z;
  }
  void SetLinearForm(const gp_XYZ& theXYZ1, const gp_XYZ& theXYZ2)
  {
    x = theXYZ1.x + theXYZ2.x;
    y = theXYZ1.y + theXYZ2.y;
    z = theXYZ1.z + theXYZ2.z;
  }

  void DumpJson(Standard_OStream& theStream) const
  {
    theStream << "\"gp_XYZ\": [" << x << ", " << y << ", " << z << "]";
  }

private:
  Standard_Real scaledModulus() const
  {
    const Standard_Real aMax = std::fmax(std::fabs(x), std::fmax(std::fabs(y), std::fabs(z)));
    if (!(aMax > 0.0) || std::isinf(aMax))
      return aMax == 0.0 ? 0.0 : std::sqrt(x * x + y * y + z * z);
    const Standard_Real aX = x / aMax, aY = y / aMax, aZ = z / aMax;
    return aMax * std::sqrt(aX * aX + aY * aY + aZ * aZ);
  }

  Standard_Real x;
  Standard_Real y;
  Standard_Real z;
};

inline gp_XYZ operator*(const Standard_Real theScalar, const gp_XYZ& theCoord) { return theCoord.Multiplied(theScalar); }
inline gp_XYZ operator*(const gp_Mat& theMatrix, const gp_XYZ& theCoord) { return theCoord.Multiplied(theMatrix); }

#endif
