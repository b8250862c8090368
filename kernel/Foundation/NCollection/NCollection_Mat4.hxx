#ifndef NCollection_Mat4_HeaderFile
#define NCollection_Mat4_HeaderFile

#include <NCollection_Vec4.hxx>

#include <cstring>

//! 4 x 4 matrix stored column by column: the element of row i and column j
//! is at index 4 * j + i of GetData(), the layout graphics interfaces take.
template <typename Element_t>
class NCollection_Mat4
{
public:
  static constexpr size_t Rows() { return 4; }
  static constexpr size_t Cols() { return 4; }

  //! The identity matrix.
  static NCollection_Mat4 Identity() { return NCollection_Mat4(); }
  //! The zero matrix.
  static NCollection_Mat4 Zero()
  {
    NCollection_Mat4 aMat;
    aMat.InitZero();
    return aMat;
  }

  //! Identity.
  NCollection_Mat4() { InitIdentity(); }

  template <typename OtherElement_t>
  explicit NCollection_Mat4(const NCollection_Mat4<OtherElement_t>& theOther)
  {
    ConvertFrom(theOther);
  }

  Element_t GetValue(const size_t theRow, const size_t theCol) const { return myMat[theCol * 4 + theRow]; }
  Element_t& ChangeValue(const size_t theRow, const size_t theCol) { return myMat[theCol * 4 + theRow]; }
  void SetValue(const size_t theRow, const size_t theCol, const Element_t theValue)
  {
    myMat[theCol * 4 + theRow] = theValue;
  }
  Element_t operator()(const size_t theRow, const size_t theCol) const { return GetValue(theRow, theCol); }
  Element_t& operator()(const size_t theRow, const size_t theCol) { return ChangeValue(theRow, theCol); }

  NCollection_Vec4<Element_t> GetRow(const size_t theRow) const
  {
    return NCollection_Vec4<Element_t>(GetValue(theRow, 0), GetValue(theRow, 1), GetValue(theRow, 2),
                                       GetValue(theRow, 3));
  }
  //! Sets the first Length() elements of a row from a 2, 3 or 4 vector.
  template <class VecType>
  void SetRow(const size_t theRow, const VecType& theVec)
  {
    for (int aCol = 0; aCol < VecType::Length(); ++aCol)
      SetValue(theRow, size_t(aCol), theVec[aCol]);
  }
  NCollection_Vec4<Element_t> GetColumn(const size_t theCol) const
  {
    return NCollection_Vec4<Element_t>(myMat[theCol * 4], myMat[theCol * 4 + 1], myMat[theCol * 4 + 2],
                                       myMat[theCol * 4 + 3]);
  }
  //! Sets the first Length() elements of a column (a Vec3 leaves w alone).
  template <class VecType>
  void SetColumn(const size_t theCol, const VecType& theVec)
  {
    for (int aRow = 0; aRow < VecType::Length(); ++aRow)
      SetValue(size_t(aRow), theCol, theVec[aRow]);
  }
  NCollection_Vec4<Element_t> GetDiagonal() const
  {
    return NCollection_Vec4<Element_t>(GetValue(0, 0), GetValue(1, 1), GetValue(2, 2), GetValue(3, 3));
  }
  //! Sets the first Length() diagonal elements.
  template <class VecType>
  void SetDiagonal(const VecType& theVec)
  {
    for (int i = 0; i < VecType::Length(); ++i)
      SetValue(size_t(i), size_t(i), theVec[i]);
  }

  void InitZero()
  {
    for (size_t i = 0; i < 16; ++i)
      myMat[i] = Element_t(0);
  }
  bool IsZero() const
  {
    for (size_t i = 0; i < 16; ++i)
      if (myMat[i] != Element_t(0))
        return false;
    return true;
  }
  void InitIdentity()
  {
    InitZero();
    myMat[0] = myMat[5] = myMat[10] = myMat[15] = Element_t(1);
  }
  bool IsIdentity() const
  {
    for (size_t aCol = 0; aCol < 4; ++aCol)
      for (size_t aRow = 0; aRow < 4; ++aRow)
        if (GetValue(aRow, aCol) != (aRow == aCol ? Element_t(1) : Element_t(0)))
          return false;
    return true;
  }

  bool IsEqual(const NCollection_Mat4& theOther) const
  {
    for (size_t i = 0; i < 16; ++i)
      if (myMat[i] != theOther.myMat[i])
        return false;
    return true;
  }
  bool operator==(const NCollection_Mat4& theOther) const { return IsEqual(theOther); }
  bool operator!=(const NCollection_Mat4& theOther) const { return !IsEqual(theOther); }

  //! The sixteen elements, column by column.
  const Element_t* GetData() const { return myMat; }
  Element_t* ChangeData() { return myMat; }

  //! Views sixteen column-major elements as a matrix, without copying.
  static NCollection_Mat4& Map(Element_t* theData) { return *reinterpret_cast<NCollection_Mat4*>(theData); }
  static const NCollection_Mat4& Map(const Element_t* theData)
  {
    return *reinterpret_cast<const NCollection_Mat4*>(theData);
  }

  //! Matrix times column vector.
  NCollection_Vec4<Element_t> operator*(const NCollection_Vec4<Element_t>& theVec) const
  {
    NCollection_Vec4<Element_t> aResult;
    for (size_t aRow = 0; aRow < 4; ++aRow)
    {
      Element_t aSum = Element_t(0);
      for (size_t aCol = 0; aCol < 4; ++aCol)
        aSum += GetValue(aRow, aCol) * theVec[int(aCol)];
      aResult[int(aRow)] = aSum;
    }
    return aResult;
  }

  //! theA * theB.
  static NCollection_Mat4 Multiply(const NCollection_Mat4& theA, const NCollection_Mat4& theB)
  {
    NCollection_Mat4 aResult;
    for (size_t aRow = 0; aRow < 4; ++aRow)
      for (size_t aCol = 0; aCol < 4; ++aCol)
      {
        Element_t aSum = Element_t(0);
        for (size_t i = 0; i < 4; ++i)
          aSum += theA.GetValue(aRow, i) * theB.GetValue(i, aCol);
        aResult.SetValue(aRow, aCol, aSum);
      }
    return aResult;
  }
  //! this = this * theMat.
  void Multiply(const NCollection_Mat4& theMat) { *this = Multiply(*this, theMat); }
  NCollection_Mat4 Multiplied(const NCollection_Mat4& theMat) const { return Multiply(*this, theMat); }
  NCollection_Mat4& operator*=(const NCollection_Mat4& theMat)
  {
    Multiply(theMat);
    return *this;
  }
  NCollection_Mat4 operator*(const NCollection_Mat4& theMat) const { return Multiplied(theMat); }

  void Multiply(const Element_t theFactor)
  {
    for (size_t i = 0; i < 16; ++i)
      myMat[i] *= theFactor;
  }
  NCollection_Mat4 Multiplied(const Element_t theFactor) const
  {
    NCollection_Mat4 aCopy(*this);
    aCopy.Multiply(theFactor);
    return aCopy;
  }
  NCollection_Mat4& operator*=(const Element_t theFactor)
  {
    Multiply(theFactor);
    return *this;
  }
  NCollection_Mat4 operator*(const Element_t theFactor) const { return Multiplied(theFactor); }
  void Divide(const Element_t theDivisor)
  {
    for (size_t i = 0; i < 16; ++i)
      myMat[i] /= theDivisor;
  }
  NCollection_Mat4 Divided(const Element_t theDivisor) const
  {
    NCollection_Mat4 aCopy(*this);
    aCopy.Divide(theDivisor);
    return aCopy;
  }
  NCollection_Mat4& operator/=(const Element_t theDivisor)
  {
    Divide(theDivisor);
    return *this;
  }
  NCollection_Mat4 operator/(const Element_t theDivisor) const { return Divided(theDivisor); }

  void Add(const NCollection_Mat4& theMat)
  {
    for (size_t i = 0; i < 16; ++i)
      myMat[i] += theMat.myMat[i];
  }
  void Subtract(const NCollection_Mat4& theMat)
  {
    for (size_t i = 0; i < 16; ++i)
      myMat[i] -= theMat.myMat[i];
  }
  NCollection_Mat4& operator+=(const NCollection_Mat4& theMat)
  {
    Add(theMat);
    return *this;
  }
  NCollection_Mat4& operator-=(const NCollection_Mat4& theMat)
  {
    Subtract(theMat);
    return *this;
  }
  NCollection_Mat4 operator+(const NCollection_Mat4& theMat) const
  {
    NCollection_Mat4 aCopy(*this);
    return aCopy += theMat;
  }
  NCollection_Mat4 operator-(const NCollection_Mat4& theMat) const
  {
    NCollection_Mat4 aCopy(*this);
    return aCopy -= theMat;
  }
  NCollection_Mat4 Negated() const
  {
    NCollection_Mat4 aCopy;
    for (size_t i = 0; i < 16; ++i)
      aCopy.myMat[i] = -myMat[i];
    return aCopy;
  }
  NCollection_Mat4 operator-() const { return Negated(); }

  //! this = this * T, T the translation by theVec: the translation applies first.
  void Translate(const NCollection_Vec3<Element_t>& theVec)
  {
    NCollection_Mat4 aTrans;
    aTrans.SetColumn(3, theVec);
    Multiply(aTrans);
  }
  //! this = this * S, S the scaling by theVec along the axes.
  void Scale(const NCollection_Vec3<Element_t>& theVec)
  {
    NCollection_Mat4 aScale;
    aScale.SetDiagonal(theVec);
    Multiply(aScale);
  }

  NCollection_Mat4 Transposed() const
  {
    NCollection_Mat4 aResult;
    for (size_t aRow = 0; aRow < 4; ++aRow)
      for (size_t aCol = 0; aCol < 4; ++aCol)
        aResult.SetValue(aCol, aRow, GetValue(aRow, aCol));
    return aResult;
  }
  void Transpose() { *this = Transposed(); }

  //! Computes the inverse into theOutMx and the determinant into theDet.
  //! Returns false, leaving theOutMx untouched, when the matrix is singular.
  bool Inverted(NCollection_Mat4& theOutMx, Element_t& theDet) const
  {
    // Cofactor expansion through the 2x2 minors of the top two and the
    // bottom two rows, so that every cofactor is a sum of three products.
    const Element_t* m = myMat; // m[4 * col + row]
    auto at = [m](int theRow, int theCol) { return m[4 * theCol + theRow]; };
    const Element_t s0 = at(0, 0) * at(1, 1) - at(1, 0) * at(0, 1);
    const Element_t s1 = at(0, 0) * at(1, 2) - at(1, 0) * at(0, 2);
    const Element_t s2 = at(0, 0) * at(1, 3) - at(1, 0) * at(0, 3);
    const Element_t s3 = at(0, 1) * at(1, 2) - at(1, 1) * at(0, 2);
    const Element_t s4 = at(0, 1) * at(1, 3) - at(1, 1) * at(0, 3);
    const Element_t s5 = at(0, 2) * at(1, 3) - at(1, 2) * at(0, 3);
    const Element_t c5 = at(2, 2) * at(3, 3) - at(3, 2) * at(2, 3);
    const Element_t c4 = at(2, 1) * at(3, 3) - at(3, 1) * at(2, 3);
    const Element_t c3 = at(2, 1) * at(3, 2) - at(3, 1) * at(2, 2);
    const Element_t c2 = at(2, 0) * at(3, 3) - at(3, 0) * at(2, 3);
    const Element_t c1 = at(2, 0) * at(3, 2) - at(3, 0) * at(2, 2);
    const Element_t c0 = at(2, 0) * at(3, 1) - at(3, 0) * at(2, 1);

    theDet = s0 * c5 - s1 * c4 + s2 * c3 + s3 * c2 - s4 * c1 + s5 * c0;
    if (theDet == Element_t(0) || !std::isfinite(double(theDet)))
      return false;

    const Element_t anInv = Element_t(1) / theDet;
    NCollection_Mat4 r;
    r.SetValue(0, 0, ( at(1, 1) * c5 - at(1, 2) * c4 + at(1, 3) * c3) * anInv);
    r.SetValue(0, 1, (-at(0, 1) * c5 + at(0, 2) * c4 - at(0, 3) * c3) * anInv);
    r.SetValue(0, 2, ( at(3, 1) * s5 - at(3, 2) * s4 + at(3, 3) * s3) * anInv);
    r.SetValue(0, 3, (-at(2, 1) * s5 + at(2, 2) * s4 - at(2, 3) * s3) * anInv);

    r.SetValue(1, 0, (-at(1, 0) * c5 + at(1, 2) * c2 - at(1, 3) * c1) * anInv);
    r.SetValue(1, 1, ( at(0, 0) * c5 - at(0, 2) * c2 + at(0, 3) * c1) * anInv);
    r.SetValue(1, 2, (-at(3, 0) * s5 + at(3, 2) * s2 - at(3, 3) * s1) * anInv);
    r.SetValue(1, 3, ( at(2, 0) * s5 - at(2, 2) * s2 + at(2, 3) * s1) * anInv);

    r.SetValue(2, 0, ( at(1, 0) * c4 - at(1, 1) * c2 + at(1, 3) * c0) * anInv);
    r.SetValue(2, 1, (-at(0, 0) * c4 + at(0, 1) * c2 - at(0, 3) * c0) * anInv);
    r.SetValue(2, 2, ( at(3, 0) * s4 - at(3, 1) * s2 + at(3, 3) * s0) * anInv);
    r.SetValue(2, 3, (-at(2, 0) * s4 + at(2, 1) * s2 - at(2, 3) * s0) * anInv);

    r.SetValue(3, 0, (-at(1, 0) * c3 + at(1, 1) * c1 - at(1, 2) * c0) * anInv);
    r.SetValue(3, 1, ( at(0, 0) * c3 - at(0, 1) * c1 + at(0, 2) * c0) * anInv);
    r.SetValue(3, 2, (-at(3, 0) * s3 + at(3, 1) * s1 - at(3, 2) * s0) * anInv);
    r.SetValue(3, 3, ( at(2, 0) * s3 - at(2, 1) * s1 + at(2, 2) * s0) * anInv);
    theOutMx = r;
    return true;
  }
  bool Inverted(NCollection_Mat4& theOutMx) const
  {
    Element_t aDet;
    return Inverted(theOutMx, aDet);
  }
  //! The inverse, or the zero matrix when this one is singular.
  NCollection_Mat4 Inverted() const
  {
    NCollection_Mat4 anInv;
    if (!Inverted(anInv))
      anInv.InitZero();
    return anInv;
  }

  //! Determinant of the upper-left 3 x 3 block.
  Element_t DeterminantMat3() const
  {
    return GetValue(0, 0) * (GetValue(1, 1) * GetValue(2, 2) - GetValue(2, 1) * GetValue(1, 2))
         - GetValue(0, 1) * (GetValue(1, 0) * GetValue(2, 2) - GetValue(2, 0) * GetValue(1, 2))
         + GetValue(0, 2) * (GetValue(1, 0) * GetValue(2, 1) - GetValue(2, 0) * GetValue(1, 1));
  }

  template <typename OtherElement_t>
  void ConvertFrom(const NCollection_Mat4<OtherElement_t>& theFrom)
  {
    const OtherElement_t* aData = theFrom.GetData();
    for (size_t i = 0; i < 16; ++i)
      myMat[i] = Element_t(aData[i]);
  }
  template <typename OtherElement_t>
  void Convert(const NCollection_Mat4<OtherElement_t>& theFrom) { ConvertFrom(theFrom); }

private:
  Element_t myMat[16];
};

#endif
