#ifndef NCollection_Vec3_HeaderFile
#define NCollection_Vec3_HeaderFile

#include <NCollection_Vec2.hxx>

//! Declares the three-component swizzles (xyz(), zyx() ...) of three accessors.
#define NCOLLECTION_VEC_COMPONENTS_3D(theX, theY, theZ)                                                     \
  const NCollection_Vec3<Element_t> theX##theY##theZ() const { return NCollection_Vec3<Element_t>(theX(), theY(), theZ()); } \
  const NCollection_Vec3<Element_t> theX##theZ##theY() const { return NCollection_Vec3<Element_t>(theX(), theZ(), theY()); } \
  const NCollection_Vec3<Element_t> theY##theX##theZ() const { return NCollection_Vec3<Element_t>(theY(), theX(), theZ()); } \
  const NCollection_Vec3<Element_t> theY##theZ##theX() const { return NCollection_Vec3<Element_t>(theY(), theZ(), theX()); } \
  const NCollection_Vec3<Element_t> theZ##theY##theX() const { return NCollection_Vec3<Element_t>(theZ(), theY(), theX()); } \
  const NCollection_Vec3<Element_t> theZ##theX##theY() const { return NCollection_Vec3<Element_t>(theZ(), theX(), theY()); }

//! Fixed three-component vector (a point, a direction or an RGB colour).
//! Component-wise operations are written out rather than looped: compilers
//! at -O2 keep a three-step loop as a loop, and these run in hot loops.
template <typename Element_t>
class NCollection_Vec3
{
public:
  typedef Element_t value_type;

  static constexpr int Length() { return 3; }

  //! Zero vector.
  NCollection_Vec3() { myValues[0] = myValues[1] = myValues[2] = Element_t(0); }
  explicit NCollection_Vec3(const Element_t theValue) { myValues[0] = myValues[1] = myValues[2] = theValue; }
  NCollection_Vec3(const Element_t theX, const Element_t theY, const Element_t theZ)
  {
    myValues[0] = theX;
    myValues[1] = theY;
    myValues[2] = theZ;
  }
  explicit NCollection_Vec3(const NCollection_Vec2<Element_t>& theVec2, const Element_t theZ = Element_t(0))
  {
    myValues[0] = theVec2[0];
    myValues[1] = theVec2[1];
    myValues[2] = theZ;
  }
  template <typename OtherElement_t>
  explicit NCollection_Vec3(const NCollection_Vec3<OtherElement_t>& theOther)
  {
    myValues[0] = Element_t(theOther[0]);
    myValues[1] = Element_t(theOther[1]);
    myValues[2] = Element_t(theOther[2]);
  }

  void SetValues(const Element_t theX, const Element_t theY, const Element_t theZ)
  {
    myValues[0] = theX;
    myValues[1] = theY;
    myValues[2] = theZ;
  }
  void SetValues(const NCollection_Vec2<Element_t>& theVec2, const Element_t theZ)
  {
    SetValues(theVec2.x(), theVec2.y(), theZ);
  }

  Element_t x() const { return myValues[0]; }
  Element_t y() const { return myValues[1]; }
  Element_t z() const { return myValues[2]; }
  Element_t r() const { return myValues[0]; }
  Element_t g() const { return myValues[1]; }
  Element_t b() const { return myValues[2]; }
  Element_t& x() { return myValues[0]; }
  Element_t& y() { return myValues[1]; }
  Element_t& z() { return myValues[2]; }
  Element_t& r() { return myValues[0]; }
  Element_t& g() { return myValues[1]; }
  Element_t& b() { return myValues[2]; }

  NCOLLECTION_VEC_COMPONENTS_2D(x, y)
  NCOLLECTION_VEC_COMPONENTS_2D(x, z)
  NCOLLECTION_VEC_COMPONENTS_2D(y, z)
  NCOLLECTION_VEC_COMPONENTS_3D(x, y, z)
  NCOLLECTION_VEC_COMPONENTS_3D(r, g, b)

  bool IsEqual(const NCollection_Vec3& theOther) const
  {
    return myValues[0] == theOther.myValues[0] && myValues[1] == theOther.myValues[1]
        && myValues[2] == theOther.myValues[2];
  }
  bool operator==(const NCollection_Vec3& theOther) const { return IsEqual(theOther); }
  bool operator!=(const NCollection_Vec3& theOther) const { return !IsEqual(theOther); }

  const Element_t* GetData() const { return myValues; }
  Element_t* ChangeData() { return myValues; }
  Element_t operator[](const int theIndex) const { return myValues[theIndex]; }
  Element_t& operator[](const int theIndex) { return myValues[theIndex]; }

  NCollection_Vec3& operator+=(const NCollection_Vec3& theAdd)
  {
    myValues[0] += theAdd.myValues[0];
    myValues[1] += theAdd.myValues[1];
    myValues[2] += theAdd.myValues[2];
    return *this;
  }
  friend NCollection_Vec3 operator+(const NCollection_Vec3& theLeft, const NCollection_Vec3& theRight)
  {
    NCollection_Vec3 aSum(theLeft);
    return aSum += theRight;
  }
  NCollection_Vec3& operator-=(const NCollection_Vec3& theDec)
  {
    myValues[0] -= theDec.myValues[0];
    myValues[1] -= theDec.myValues[1];
    myValues[2] -= theDec.myValues[2];
    return *this;
  }
  friend NCollection_Vec3 operator-(const NCollection_Vec3& theLeft, const NCollection_Vec3& theRight)
  {
    NCollection_Vec3 aDiff(theLeft);
    return aDiff -= theRight;
  }
  NCollection_Vec3 operator-() const { return NCollection_Vec3(-x(), -y(), -z()); }

  //! Component-wise product.
  NCollection_Vec3& operator*=(const NCollection_Vec3& theRight)
  {
    myValues[0] *= theRight.myValues[0];
    myValues[1] *= theRight.myValues[1];
    myValues[2] *= theRight.myValues[2];
    return *this;
  }
  friend NCollection_Vec3 operator*(const NCollection_Vec3& theLeft, const NCollection_Vec3& theRight)
  {
    NCollection_Vec3 aProd(theLeft);
    return aProd *= theRight;
  }
  void Multiply(const Element_t theFactor)
  {
    myValues[0] *= theFactor;
    myValues[1] *= theFactor;
    myValues[2] *= theFactor;
  }
  NCollection_Vec3 Multiplied(const Element_t theFactor) const
  {
    NCollection_Vec3 aCopy(*this);
    aCopy.Multiply(theFactor);
    return aCopy;
  }
  NCollection_Vec3& operator*=(const Element_t theFactor)
  {
    Multiply(theFactor);
    return *this;
  }
  NCollection_Vec3 operator*(const Element_t theFactor) const { return Multiplied(theFactor); }
  friend NCollection_Vec3 operator*(const Element_t theFactor, const NCollection_Vec3& theVec)
  {
    return theVec.Multiplied(theFactor);
  }

  NCollection_Vec3& operator/=(const Element_t theInvFactor)
  {
    myValues[0] /= theInvFactor;
    myValues[1] /= theInvFactor;
    myValues[2] /= theInvFactor;
    return *this;
  }
  //! Component-wise division.
  NCollection_Vec3& operator/=(const NCollection_Vec3& theRight)
  {
    myValues[0] /= theRight.myValues[0];
    myValues[1] /= theRight.myValues[1];
    myValues[2] /= theRight.myValues[2];
    return *this;
  }
  NCollection_Vec3 operator/(const Element_t theInvFactor) const
  {
    NCollection_Vec3 aResult(*this);
    return aResult /= theInvFactor;
  }
  friend NCollection_Vec3 operator/(const NCollection_Vec3& theLeft, const NCollection_Vec3& theRight)
  {
    NCollection_Vec3 aResult(theLeft);
    return aResult /= theRight;
  }

  NCollection_Vec3 cwiseMin(const NCollection_Vec3& theVec) const
  {
    NCollection_Vec3 aResult;
    aResult.myValues[0] = myValues[0] < theVec.myValues[0] ? myValues[0] : theVec.myValues[0];
    aResult.myValues[1] = myValues[1] < theVec.myValues[1] ? myValues[1] : theVec.myValues[1];
    aResult.myValues[2] = myValues[2] < theVec.myValues[2] ? myValues[2] : theVec.myValues[2];
    return aResult;
  }
  NCollection_Vec3 cwiseMax(const NCollection_Vec3& theVec) const
  {
    NCollection_Vec3 aResult;
    aResult.myValues[0] = myValues[0] > theVec.myValues[0] ? myValues[0] : theVec.myValues[0];
    aResult.myValues[1] = myValues[1] > theVec.myValues[1] ? myValues[1] : theVec.myValues[1];
    aResult.myValues[2] = myValues[2] > theVec.myValues[2] ? myValues[2] : theVec.myValues[2];
    return aResult;
  }
  NCollection_Vec3 cwiseAbs() const
  {
    return NCollection_Vec3(NCollection_VecDetail::Abs(myValues[0]), NCollection_VecDetail::Abs(myValues[1]),
                            NCollection_VecDetail::Abs(myValues[2]));
  }
  Element_t maxComp() const
  {
    const Element_t aXY = myValues[0] > myValues[1] ? myValues[0] : myValues[1];
    return aXY > myValues[2] ? aXY : myValues[2];
  }
  Element_t minComp() const
  {
    const Element_t aXY = myValues[0] < myValues[1] ? myValues[0] : myValues[1];
    return aXY < myValues[2] ? aXY : myValues[2];
  }

  Element_t Dot(const NCollection_Vec3& theOther) const
  {
    return myValues[0] * theOther.myValues[0] + myValues[1] * theOther.myValues[1]
         + myValues[2] * theOther.myValues[2];
  }
  Element_t SquareModulus() const { return Dot(*this); }
  Element_t Modulus() const { return std::sqrt(SquareModulus()); }

  //! Scales the vector to unit length; a zero vector is left as it is.
  void Normalize()
  {
    const Element_t aModulus = Modulus();
    if (aModulus != Element_t(0))
      *this /= aModulus;
  }
  NCollection_Vec3 Normalized() const
  {
    NCollection_Vec3 aCopy(*this);
    aCopy.Normalize();
    return aCopy;
  }

  static NCollection_Vec3 Cross(const NCollection_Vec3& theA, const NCollection_Vec3& theB)
  {
    return NCollection_Vec3(theA.y() * theB.z() - theA.z() * theB.y(),
                            theA.z() * theB.x() - theA.x() * theB.z(),
                            theA.x() * theB.y() - theA.y() * theB.x());
  }
  //! Linear interpolation: theFrom at theT = 0, theTo at theT = 1.
  static NCollection_Vec3 GetLERP(const NCollection_Vec3& theFrom, const NCollection_Vec3& theTo, const Element_t theT)
  {
    return theFrom * (Element_t(1) - theT) + theTo * theT;
  }

  static NCollection_Vec3 DX() { return NCollection_Vec3(Element_t(1), Element_t(0), Element_t(0)); }
  static NCollection_Vec3 DY() { return NCollection_Vec3(Element_t(0), Element_t(1), Element_t(0)); }
  static NCollection_Vec3 DZ() { return NCollection_Vec3(Element_t(0), Element_t(0), Element_t(1)); }

private:
  Element_t myValues[3];
};

#endif
