#ifndef NCollection_Vec2_HeaderFile
#define NCollection_Vec2_HeaderFile

#include <cmath>
#include <cstdlib>

//! Declares the two-component swizzles (xy(), yx() ...) of a pair of accessors.
#define NCOLLECTION_VEC_COMPONENTS_2D(theX, theY)                                                  \
  const NCollection_Vec2<Element_t> theX##theY() const { return NCollection_Vec2<Element_t>(theX(), theY()); } \
  const NCollection_Vec2<Element_t> theY##theX() const { return NCollection_Vec2<Element_t>(theY(), theX()); }

namespace NCollection_VecDetail
{
  // Absolute value that is also defined (as identity) for unsigned elements.
  template <typename T> inline T Abs(const T theValue) { return theValue < T(0) ? -theValue : theValue; }
  inline unsigned char  Abs(const unsigned char theValue)  { return theValue; }
  inline unsigned short Abs(const unsigned short theValue) { return theValue; }
  inline unsigned int   Abs(const unsigned int theValue)   { return theValue; }
}

//! Fixed two-component vector of a plain element type (float, double, int,
//! unsigned char ...). The components lie contiguously, so a vector may be
//! handed to C interfaces as a pointer to its first element.
template <typename Element_t>
class NCollection_Vec2
{
public:
  typedef Element_t value_type;

  static constexpr int Length() { return 2; }

  //! Zero vector.
  NCollection_Vec2() { myValues[0] = myValues[1] = Element_t(0); }
  //! Both components set to theValue.
  explicit NCollection_Vec2(const Element_t theValue) { myValues[0] = myValues[1] = theValue; }
  NCollection_Vec2(const Element_t theX, const Element_t theY)
  {
    myValues[0] = theX;
    myValues[1] = theY;
  }
  //! Conversion from a vector of another element type.
  template <typename OtherElement_t>
  explicit NCollection_Vec2(const NCollection_Vec2<OtherElement_t>& theOther)
  {
    myValues[0] = Element_t(theOther[0]);
    myValues[1] = Element_t(theOther[1]);
  }

  void SetValues(const Element_t theX, const Element_t theY)
  {
    myValues[0] = theX;
    myValues[1] = theY;
  }

  Element_t x() const { return myValues[0]; }
  Element_t y() const { return myValues[1]; }
  Element_t& x() { return myValues[0]; }
  Element_t& y() { return myValues[1]; }

  NCOLLECTION_VEC_COMPONENTS_2D(x, y)

  bool IsEqual(const NCollection_Vec2& theOther) const
  {
    return myValues[0] == theOther.myValues[0] && myValues[1] == theOther.myValues[1];
  }
  bool operator==(const NCollection_Vec2& theOther) const { return IsEqual(theOther); }
  bool operator!=(const NCollection_Vec2& theOther) const { return !IsEqual(theOther); }

  const Element_t* GetData() const { return myValues; }
  Element_t* ChangeData() { return myValues; }
  Element_t operator[](const int theIndex) const { return myValues[theIndex]; }
  Element_t& operator[](const int theIndex) { return myValues[theIndex]; }

  NCollection_Vec2& operator+=(const NCollection_Vec2& theAdd)
  {
    myValues[0] += theAdd.myValues[0];
    myValues[1] += theAdd.myValues[1];
    return *this;
  }
  friend NCollection_Vec2 operator+(const NCollection_Vec2& theLeft, const NCollection_Vec2& theRight)
  {
    NCollection_Vec2 aSum(theLeft);
    return aSum += theRight;
  }
  NCollection_Vec2& operator-=(const NCollection_Vec2& theDec)
  {
    myValues[0] -= theDec.myValues[0];
    myValues[1] -= theDec.myValues[1];
    return *this;
  }
  friend NCollection_Vec2 operator-(const NCollection_Vec2& theLeft, const NCollection_Vec2& theRight)
  {
    NCollection_Vec2 aDiff(theLeft);
    return aDiff -= theRight;
  }
  NCollection_Vec2 operator-() const { return NCollection_Vec2(-x(), -y()); }

  //! Component-wise product.
  NCollection_Vec2& operator*=(const NCollection_Vec2& theRight)
  {
    myValues[0] *= theRight.myValues[0];
    myValues[1] *= theRight.myValues[1];
    return *this;
  }
  friend NCollection_Vec2 operator*(const NCollection_Vec2& theLeft, const NCollection_Vec2& theRight)
  {
    NCollection_Vec2 aProd(theLeft);
    return aProd *= theRight;
  }
  void Multiply(const Element_t theFactor)
  {
    myValues[0] *= theFactor;
    myValues[1] *= theFactor;
  }
  NCollection_Vec2 Multiplied(const Element_t theFactor) const
  {
    NCollection_Vec2 aCopy(*this);
    aCopy.Multiply(theFactor);
    return aCopy;
  }
  NCollection_Vec2& operator*=(const Element_t theFactor)
  {
    Multiply(theFactor);
    return *this;
  }
  NCollection_Vec2 operator*(const Element_t theFactor) const { return Multiplied(theFactor); }
  friend NCollection_Vec2 operator*(const Element_t theFactor, const NCollection_Vec2& theVec)
  {
    return theVec.Multiplied(theFactor);
  }

  NCollection_Vec2& operator/=(const Element_t theInvFactor)
  {
    myValues[0] /= theInvFactor;
    myValues[1] /= theInvFactor;
    return *this;
  }
  //! Component-wise division.
  NCollection_Vec2& operator/=(const NCollection_Vec2& theRight)
  {
    myValues[0] /= theRight.myValues[0];
    myValues[1] /= theRight.myValues[1];
    return *this;
  }
  NCollection_Vec2 operator/(const Element_t theInvFactor) const
  {
    NCollection_Vec2 aResult(*this);
    return aResult /= theInvFactor;
  }
  friend NCollection_Vec2 operator/(const NCollection_Vec2& theLeft, const NCollection_Vec2& theRight)
  {
    NCollection_Vec2 aResult(theLeft);
    return aResult /= theRight;
  }

  NCollection_Vec2 cwiseMin(const NCollection_Vec2& theVec) const
  {
    return NCollection_Vec2(myValues[0] < theVec.myValues[0] ? myValues[0] : theVec.myValues[0],
                            myValues[1] < theVec.myValues[1] ? myValues[1] : theVec.myValues[1]);
  }
  NCollection_Vec2 cwiseMax(const NCollection_Vec2& theVec) const
  {
    return NCollection_Vec2(myValues[0] > theVec.myValues[0] ? myValues[0] : theVec.myValues[0],
                            myValues[1] > theVec.myValues[1] ? myValues[1] : theVec.myValues[1]);
  }
  NCollection_Vec2 cwiseAbs() const
  {
    return NCollection_Vec2(NCollection_VecDetail::Abs(myValues[0]), NCollection_VecDetail::Abs(myValues[1]));
  }
  Element_t maxComp() const { return myValues[0] > myValues[1] ? myValues[0] : myValues[1]; }
  Element_t minComp() const { return myValues[0] < myValues[1] ? myValues[0] : myValues[1]; }

  Element_t Dot(const NCollection_Vec2& theOther) const
  {
    return myValues[0] * theOther.myValues[0] + myValues[1] * theOther.myValues[1];
  }
  Element_t SquareModulus() const { return x() * x() + y() * y(); }
  Element_t Modulus() const { return std::sqrt(SquareModulus()); }

  static NCollection_Vec2 DX() { return NCollection_Vec2(Element_t(1), Element_t(0)); }
  static NCollection_Vec2 DY() { return NCollection_Vec2(Element_t(0), Element_t(1)); }

private:
  Element_t myValues[2];
};

#endif
