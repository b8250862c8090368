#ifndef gp_Quaternion_HeaderFile
#define gp_Quaternion_HeaderFile

#include <gp_Mat.hxx>
#include <gp_Vec.hxx>

//! A quaternion x i + y j + z k + w; unit quaternions represent rotations.
class gp_Quaternion
{
public:
  //! The identity rotation (0, 0, 0, 1).
  gp_Quaternion() : x(0.0), y(0.0), z(0.0), w(1.0) {}
  gp_Quaternion(const Standard_Real theX, const Standard_Real theY, const Standard_Real theZ, const Standard_Real theW)
  : x(theX), y(theY), z(theZ), w(theW) {}
  //! The shortest rotation taking theVecFrom to theVecTo.
  gp_Quaternion(const gp_Vec& theVecFrom, const gp_Vec& theVecTo) { SetRotation(theVecFrom, theVecTo); }
  //! The rotation taking theVecFrom to theVecTo; theHelpCrossVec picks the axis
  //! when the two vectors are opposite.
  gp_Quaternion(const gp_Vec& theVecFrom, const gp_Vec& theVecTo, const gp_Vec& theHelpCrossVec)
  {
    SetRotation(theVecFrom, theVecTo, theHelpCrossVec);
  }
  //! The rotation by theAngle radians about theAxis.
  gp_Quaternion(const gp_Vec& theAxis, const Standard_Real theAngle) { SetVectorAndAngle(theAxis, theAngle); }
  //! The rotation of the rotation matrix theMat.
  explicit gp_Quaternion(const gp_Mat& theMat) { SetMatrix(theMat); }

  //! True when every component differs by at most gp::Resolution().
  Standard_Boolean IsEqual(const gp_Quaternion& theOther) const
  {
    if (this == &theOther)
      return Standard_True;
    return std::fabs(x - theOther.x) <= gp::Resolution() && std::fabs(y - theOther.y) <= gp::Resolution()
        && std::fabs(z - theOther.z) <= gp::Resolution() && std::fabs(w - theOther.w) <= gp::Resolution();
  }

  void SetRotation(const gp_Vec& theVecFrom, const gp_Vec& theVecTo);
  void SetRotation(const gp_Vec& theVecFrom, const gp_Vec& theVecTo, const gp_Vec& theHelpCrossVec);
  void SetVectorAndAngle(const gp_Vec& theAxis, const Standard_Real theAngle);
  //! The unit axis and the angle in [0, 2 PI]; the X axis and 0 for the identity.
  void GetVectorAndAngle(gp_Vec& theAxis, Standard_Real& theAngle) const;
  //! Sets the quaternion of a rotation matrix (orthonormal, determinant 1).
  void SetMatrix(const gp_Mat& theMat);
  //! The rotation matrix of this quaternion (normalised first).
  gp_Mat GetMatrix() const;

  void Set(const Standard_Real theX, const Standard_Real theY, const Standard_Real theZ, const Standard_Real theW)
  {
    x = theX;
    y = theY;
    z = theZ;
    w = theW;
  }
  void Set(const gp_Quaternion& theQ) { *this = theQ; }
  Standard_Real X() const { return x; }
  Standard_Real Y() const { return y; }
  Standard_Real Z() const { return z; }
  Standard_Real W() const { return w; }

  void SetIdent() { Set(0.0, 0.0, 0.0, 1.0); }
  //! Conjugates: the reverse rotation of a unit quaternion.
  void Reverse() { x = -x; y = -y; z = -z; }
  gp_Quaternion Reversed() const { return gp_Quaternion(-x, -y, -z, w); }
  //! The multiplicative inverse; Standard_ConstructionError for the null quaternion.
  void Invert()
  {
    const Standard_Real aNorm2 = SquareNorm();
    if (aNorm2 <= gp::Resolution())
      throw Standard_ConstructionError("gp_Quaternion::Invert() - quaternion has zero norm");
    Set(-x / aNorm2, -y / aNorm2, -z / aNorm2, w / aNorm2);
  }
  gp_Quaternion Inverted() const { gp_Quaternion aRes(*this); aRes.Invert(); return aRes; }

  Standard_Real SquareNorm() const { return x * x + y * y + z * z + w * w; }
  Standard_Real Norm() const { return std::sqrt(SquareNorm()); }
  void Scale(const Standard_Real theScale) { x *= theScale; y *= theScale; z *= theScale; w *= theScale; }
  void operator*=(const Standard_Real theScale) { Scale(theScale); }
  gp_Quaternion Scaled(const Standard_Real theScale) const { return gp_Quaternion(x * theScale, y * theScale, z * theScale, w * theScale); }
  gp_Quaternion operator*(const Standard_Real theScale) const { return Scaled(theScale); }
  //! Brings the norm back to 1 when it has drifted (a null quaternion becomes the identity).
  void StabilizeLength()
  {
    const Standard_Real aCs = std::fabs(x) + std::fabs(y) + std::fabs(z) + std::fabs(w);
    if (aCs > 0.0)
    {
      x /= aCs; y /= aCs; z /= aCs; w /= aCs;
    }
    else
      SetIdent();
  }
  //! Divides by the norm (a null quaternion becomes the identity).
  void Normalize()
  {
    StabilizeLength();
    const Standard_Real aMagn = Norm();
    Scale(1.0 / aMagn);
  }
  gp_Quaternion Normalized() const { gp_Quaternion aRes(*this); aRes.Normalize(); return aRes; }
  gp_Quaternion Negated() const { return gp_Quaternion(-x, -y, -z, -w); }
  gp_Quaternion operator-() const { return Negated(); }

  gp_Quaternion Added(const gp_Quaternion& theQ) const { return gp_Quaternion(x + theQ.x, y + theQ.y, z + theQ.z, w + theQ.w); }
  gp_Quaternion operator+(const gp_Quaternion& theQ) const { return Added(theQ); }
  gp_Quaternion Subtracted(const gp_Quaternion& theQ) const { return gp_Quaternion(x - theQ.x, y - theQ.y, z - theQ.z, w - theQ.w); }
  gp_Quaternion operator-(const gp_Quaternion& theQ) const { return Subtracted(theQ); }
  //! The Hamilton product this * theQ: the rotation theQ, then this.
  gp_Quaternion Multiplied(const gp_Quaternion& theQ) const
  {
    return gp_Quaternion(w * theQ.x + x * theQ.w + y * theQ.z - z * theQ.y,
                         w * theQ.y + y * theQ.w + z * theQ.x - x * theQ.z,
                         w * theQ.z + z * theQ.w + x * theQ.y - y * theQ.x,
                         w * theQ.w - x * theQ.x - y * theQ.y - z * theQ.z);
  }
  gp_Quaternion operator*(const gp_Quaternion& theQ) const { return Multiplied(theQ); }
  void Add(const gp_Quaternion& theQ) { *this = Added(theQ); }
  void operator+=(const gp_Quaternion& theQ) { Add(theQ); }
  void Subtract(const gp_Quaternion& theQ) { *this = Subtracted(theQ); }
  void operator-=(const gp_Quaternion& theQ) { Subtract(theQ); }
  void Multiply(const gp_Quaternion& theQ) { *this = Multiplied(theQ); }
  void operator*=(const gp_Quaternion& theQ) { Multiply(theQ); }

  Standard_Real Dot(const gp_Quaternion& theQ) const { return x * theQ.x + y * theQ.y + z * theQ.z + w * theQ.w; }
  //! The rotation angle in [0, 2 PI].
  Standard_Real GetRotationAngle() const;
  //! Rotates theVec by this (unit) quaternion.
  gp_Vec Multiply(const gp_Vec& theVec) const;
  gp_Vec operator*(const gp_Vec& theVec) const { return Multiply(theVec); }

private:
  Standard_Real x;
  Standard_Real y;
  Standard_Real z;
  Standard_Real w;
};

#endif
