#ifndef NCollection_Vec4_HeaderFile
#define NCollection_Vec4_HeaderFile

#include <NCollection_Vec3.hxx>

//! Fixed four-component vector (a homogeneous point, an RGBA colour or four
//! indices of a mesh element).
template <typename Element_t>
class NCollection_Vec4
{
public:
  typedef Element_t value_type;

  static constexpr int Length() { return 4; }

  //! Zero vector.
  NCollection_Vec4() { myValues[0] = myValues[1] = myValues[2] = myValues[3] = Element_t(0); }
  explicit NCollection_Vec4(const Element_t theValue)
  {
    myValues[0] = myValues[1] = myValues[2] = myValues[3] = theValue;
  }
  NCollection_Vec4(const Element_t theX, const Element_t theY, const Element_t theZ, const Element_t theW)
  {
    SetValues(theX, theY, theZ, theW);
  }
  explicit NCollection_Vec4(const NCollection_Vec2<Element_t>& theVec2)
  {
    SetValues(theVec2[0], theVec2[1], Element_t(0), Element_t(0));
  }
  explicit NCollection_Vec4(const NCollection_Vec3<Element_t>& theVec3, const Element_t theW = Element_t(0))
  {
    SetValues(theVec3[0], theVec3[1], theVec3[2], theW);
  }
  template <typename OtherElement_t>
  explicit NCollection_Vec4(const NCollection_Vec4<OtherElement_t>& theOther)
  {
    SetValues(Element_t(theOther[0]), Element_t(theOther[1]), Element_t(theOther[2]), Element_t(theOther[3]));
  }

  void SetValues(const Element_t theX, const Element_t theY, const Element_t theZ, const Element_t theW)
  {
    myValues[0] = theX;
    myValues[1] = theY;
    myValues[2] = theZ;
    myValues[3] = theW;
  }
  void SetValues(const NCollection_Vec3<Element_t>& theVec3, const Element_t theW)
  {
    SetValues(theVec3.x(), theVec3.y(), theVec3.z(), theW);
  }

  Element_t x() const { return myValues[0]; }
  Element_t y() const { return myValues[1]; }
  Element_t z() const { return myValues[2]; }
  Element_t w() const { return myValues[3]; }
  Element_t r() const { return myValues[0]; }
  Element_t g() const { return myValues[1]; }
  Element_t b() const { return myValues[2]; }
  Element_t a() const { return myValues[3]; }
  Element_t& x() { return myValues[0]; }
  Element_t& y() { return myValues[1]; }
  Element_t& z() { return myValues[2]; }
  Element_t& w() { return myValues[3]; }
  Element_t& r() { return myValues[0]; }
  Element_t& g() { return myValues[1]; }
  Element_t& b() { return myValues[2]; }
  Element_t& a() { return myValues[3]; }

  NCOLLECTION_VEC_COMPONENTS_2D(x, y)
  NCOLLECTION_VEC_COMPONENTS_2D(x, z)
  NCOLLECTION_VEC_COMPONENTS_2D(x, w)
  NCOLLECTION_VEC_COMPONENTS_2D(y, z)
  NCOLLECTION_VEC_COMPONENTS_2D(y, w)
  NCOLLECTION_VEC_COMPONENTS_2D(z, w)
  NCOLLECTION_VEC_COMPONENTS_3D(x, y, z)
  NCOLLECTION_VEC_COMPONENTS_3D(x, y, w)
  NCOLLECTION_VEC_COMPONENTS_3D(x, z, w)
  NCOLLECTION_VEC_COMPONENTS_3D(y, z, w)
  NCOLLECTION_VEC_COMPONENTS_3D(r, g, b)

  //! The first three components, writable in place.
  NCollection_Vec3<Element_t>& xyz() { return *reinterpret_cast<NCollection_Vec3<Element_t>*>(myValues); }
  NCollection_Vec3<Element_t>& rgb() { return *reinterpret_cast<NCollection_Vec3<Element_t>*>(myValues); }

  bool IsEqual(const NCollection_Vec4& theOther) const
  {
    return myValues[0] == theOther.myValues[0] && myValues[1] == theOther.myValues[1]
        && myValues[2] == theOther.myValues[2] && myValues[3] == theOther.myValues[3];
  }
  bool operator==(const NCollection_Vec4& theOther) const { return IsEqual(theOther); }
  bool operator!=(const NCollection_Vec4& theOther) const { return !IsEqual(theOther); }

  const Element_t* GetData() const { return myValues; }
  Element_t* ChangeData() { return myValues; }
  Element_t operator[](const int theIndex) const { return myValues[theIndex]; }
  Element_t& operator[](const int theIndex) { return myValues[theIndex]; }

  NCollection_Vec4& operator+=(const NCollection_Vec4& theAdd)
  {
    for (int i = 0; i < 4; ++i)
      myValues[i] += theAdd.myValues[i];
    return *this;
  }
  friend NCollection_Vec4 operator+(const NCollection_Vec4& theLeft, const NCollection_Vec4& theRight)
  {
    NCollection_Vec4 aSum(theLeft);
    return aSum += theRight;
  }
  NCollection_Vec4& operator-=(const NCollection_Vec4& theDec)
  {
    for (int i = 0; i < 4; ++i)
      myValues[i] -= theDec.myValues[i];
    return *this;
  }
  friend NCollection_Vec4 operator-(const NCollection_Vec4& theLeft, const NCollection_Vec4& theRight)
  {
    NCollection_Vec4 aDiff(theLeft);
    return aDiff -= theRight;
  }
  NCollection_Vec4 operator-() const { return NCollection_Vec4(-x(), -y(), -z(), -w()); }

  //! Component-wise product.
  NCollection_Vec4& operator*=(const NCollection_Vec4& theRight)
  {
    for (int i = 0; i < 4; ++i)
      myValues[i] *= theRight.myValues[i];
    return *this;
  }
  friend NCollection_Vec4 operator*(const NCollection_Vec4& theLeft, const NCollection_Vec4& theRight)
  {
    NCollection_Vec4 aProd(theLeft);
    return aProd *= theRight;
  }
  void Multiply(const Element_t theFactor)
  {
    for (int i = 0; i < 4; ++i)
      myValues[i] *= theFactor;
  }
  NCollection_Vec4 Multiplied(const Element_t theFactor) const
  {
    NCollection_Vec4 aCopy(*this);
    aCopy.Multiply(theFactor);
    return aCopy;
  }
  NCollection_Vec4& operator*=(const Element_t theFactor)
  {
    Multiply(theFactor);
    return *this;
  }
  NCollection_Vec4 operator*(const Element_t theFactor) const { return Multiplied(theFactor); }
  friend NCollection_Vec4 operator*(const Element_t theFactor, const NCollection_Vec4& theVec)
  {
    return theVec.Multiplied(theFactor);
  }

  NCollection_Vec4& operator/=(const Element_t theInvFactor)
  {
    for (int i = 0; i < 4; ++i)
      myValues[i] /= theInvFactor;
    return *this;
  }
  //! Component-wise division.
  NCollection_Vec4& operator/=(const NCollection_Vec4& theRight)
  {
    for (int i = 0; i < 4; ++i)
      myValues[i] /= theRight.myValues[i];
    return *this;
  }
  NCollection_Vec4 operator/(const Element_t theInvFactor) const
  {
    NCollection_Vec4 aResult(*this);
    return aResult /= theInvFactor;
  }
  friend NCollection_Vec4 operator/(const NCollection_Vec4& theLeft, const NCollection_Vec4& theRight)
  {
    NCollection_Vec4 aResult(theLeft);
    return aResult /= theRight;
  }

  NCollection_Vec4 cwiseMin(const NCollection_Vec4& theVec) const
  {
    NCollection_Vec4 aResult;
    for (int i = 0; i < 4; ++i)
      aResult.myValues[i] = myValues[i] < theVec.myValues[i] ? myValues[i] : theVec.myValues[i];
    return aResult;
  }
  NCollection_Vec4 cwiseMax(const NCollection_Vec4& theVec) const
  {
    NCollection_Vec4 aResult;
    for (int i = 0; i < 4; ++i)
      aResult.myValues[i] = myValues[i] > theVec.myValues[i] ? myValues[i] : theVec.myValues[i];
    return aResult;
  }
  NCollection_Vec4 cwiseAbs() const
  {
    NCollection_Vec4 aResult;
    for (int i = 0; i < 4; ++i)
      aResult.myValues[i] = NCollection_VecDetail::Abs(myValues[i]);
    return aResult;
  }
  Element_t maxComp() const
  {
    const Element_t aXY = myValues[0] > myValues[1] ? myValues[0] : myValues[1];
    const Element_t aZW = myValues[2] > myValues[3] ? myValues[2] : myValues[3];
    return aXY > aZW ? aXY : aZW;
  }
  Element_t minComp() const
  {
    const Element_t aXY = myValues[0] < myValues[1] ? myValues[0] : myValues[1];
    const Element_t aZW = myValues[2] < myValues[3] ? myValues[2] : myValues[3];
    return aXY < aZW ? aXY : aZW;
  }

  Element_t Dot(const NCollection_Vec4& theOther) const
  {
    return myValues[0] * theOther.myValues[0] + myValues[1] * theOther.myValues[1]
         + myValues[2] * theOther.myValues[2] + myValues[3] * theOther.myValues[3];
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
  NCollection_Vec4 Normalized() const
  {
    NCollection_Vec4 aCopy(*this);
    aCopy.Normalize();
    return aCopy;
  }

private:
  Element_t myValues[4];
};

#endif
