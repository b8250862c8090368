#ifndef gp_Mat_HeaderFile
#define gp_Mat_HeaderFile

#include <gp_XYZ.hxx>

#include <utility>

//! A 3x3 matrix of reals; rows and columns are numbered from 1.
class gp_Mat
{
public:
  //! The null matrix.
  gp_Mat()
  {
    for (Standard_Integer i = 0; i < 3; ++i)
      for (Standard_Integer j = 0; j < 3; ++j)
        myMat[i][j] = 0.0;
  }
  gp_Mat(const Standard_Real theA11, const Standard_Real theA12, const Standard_Real theA13,
         const Standard_Real theA21, const Standard_Real theA22, const Standard_Real theA23,
         const Standard_Real theA31, const Standard_Real theA32, const Standard_Real theA33)
  {
    myMat[0][0] = theA11; myMat[0][1] = theA12; myMat[0][2] = theA13;
    myMat[1][0] = theA21; myMat[1][1] = theA22; myMat[1][2] = theA23;
    myMat[2][0] = theA31; myMat[2][1] = theA32; myMat[2][2] = theA33;
  }
  //! The matrix with columns theCol1, theCol2, theCol3.
  gp_Mat(const gp_XYZ& theCol1, const gp_XYZ& theCol2, const gp_XYZ& theCol3) { SetCols(theCol1, theCol2, theCol3); }

  void SetCol(const Standard_Integer theCol, const gp_XYZ& theValue)
  {
    checkIndex(theCol, "gp_Mat::SetCol() - invalid index");
    myMat[0][theCol - 1] = theValue.X();
    myMat[1][theCol - 1] = theValue.Y();
    myMat[2][theCol - 1] = theValue.Z();
  }
  void SetCols(const gp_XYZ& theCol1, const gp_XYZ& theCol2, const gp_XYZ& theCol3)
  {
    myMat[0][0] = theCol1.X(); myMat[0][1] = theCol2.X(); myMat[0][2] = theCol3.X();
    myMat[1][0] = theCol1.Y(); myMat[1][1] = theCol2.Y(); myMat[1][2] = theCol3.Y();
    myMat[2][0] = theCol1.Z(); myMat[2][1] = theCol2.Z(); myMat[2][2] = theCol3.Z();
  }
  void SetRow(const Standard_Integer theRow, const gp_XYZ& theValue)
  {
    checkIndex(theRow, "gp_Mat::SetRow() - invalid index");
    myMat[theRow - 1][0] = theValue.X();
    myMat[theRow - 1][1] = theValue.Y();
    myMat[theRow - 1][2] = theValue.Z();
  }
  void SetRows(const gp_XYZ& theRow1, const gp_XYZ& theRow2, const gp_XYZ& theRow3)
  {
    SetRow(1, theRow1);
    SetRow(2, theRow2);
    SetRow(3, theRow3);
  }
  //! The matrix M such that M * v = theRef ^ v.
  void SetCross(const gp_XYZ& theRef)
  {
    const Standard_Real aX = theRef.X(), aY = theRef.Y(), aZ = theRef.Z();
    myMat[0][0] = 0.0; myMat[0][1] = -aZ;  myMat[0][2] = aY;
    myMat[1][0] = aZ;  myMat[1][1] = 0.0;  myMat[1][2] = -aX;
    myMat[2][0] = -aY; myMat[2][1] = aX;   myMat[2][2] = 0.0;
  }
  //! The matrix M such that M * v = theRef * (theRef . v).
  void SetDot(const gp_XYZ& theRef)
  {
    const Standard_Real* aR = theRef.GetData();
    for (Standard_Integer i = 0; i < 3; ++i)
      for (Standard_Integer j = 0; j < 3; ++j)
        myMat[i][j] = aR[i] * aR[j];
  }
  //! A diagonal matrix.
  void SetDiagonal(const Standard_Real theX1, const Standard_Real theX2, const Standard_Real theX3)
  {
    myMat[0][0] = theX1;
    myMat[1][1] = theX2;
    myMat[2][2] = theX3;
  }
  void SetIdentity()
  {
    *this = gp_Mat(1.0, 0.0, 0.0, 0.0, 1.0, 0.0, 0.0, 0.0, 1.0);
  }
  //! The rotation by theAngle (radians, counterclockwise) about the unit direction theAxis.
  void SetRotation(const gp_XYZ& theAxis, const Standard_Real theAngle);
  //! theScale times the identity.
  void SetScale(const Standard_Real theScale)
  {
    *this = gp_Mat(theScale, 0.0, 0.0, 0.0, theScale, 0.0, 0.0, 0.0, theScale);
  }
  void SetValue(const Standard_Integer theRow, const Standard_Integer theCol, const Standard_Real theValue)
  {
    ChangeValue(theRow, theCol) = theValue;
  }

  gp_XYZ Column(const Standard_Integer theCol) const
  {
    checkIndex(theCol, "gp_Mat::Column() - invalid index");
    return gp_XYZ(myMat[0][theCol - 1], myMat[1][theCol - 1], myMat[2][theCol - 1]);
  }
  gp_XYZ Row(const Standard_Integer theRow) const
  {
    checkIndex(theRow, "gp_Mat::Row() - invalid index");
    return gp_XYZ(myMat[theRow - 1][0], myMat[theRow - 1][1], myMat[theRow - 1][2]);
  }
  gp_XYZ Diagonal() const { return gp_XYZ(myMat[0][0], myMat[1][1], myMat[2][2]); }

  Standard_Real Determinant() const
  {
    return myMat[0][0] * (myMat[1][1] * myMat[2][2] - myMat[2][1] * myMat[1][2])
         - myMat[0][1] * (myMat[1][0] * myMat[2][2] - myMat[2][0] * myMat[1][2])
         + myMat[0][2] * (myMat[1][0] * myMat[2][1] - myMat[2][0] * myMat[1][1]);
  }

  const Standard_Real& Value(const Standard_Integer theRow, const Standard_Integer theCol) const
  {
    checkIndex(theRow, "gp_Mat::Value() - invalid index");
    checkIndex(theCol, "gp_Mat::Value() - invalid index");
    return myMat[theRow - 1][theCol - 1];
  }
  const Standard_Real& operator()(const Standard_Integer theRow, const Standard_Integer theCol) const
  {
    return Value(theRow, theCol);
  }
  Standard_Real& ChangeValue(const Standard_Integer theRow, const Standard_Integer theCol)
  {
    checkIndex(theRow, "gp_Mat::ChangeValue() - invalid index");
    checkIndex(theCol, "gp_Mat::ChangeValue() - invalid index");
    return myMat[theRow - 1][theCol - 1];
  }
  Standard_Real& operator()(const Standard_Integer theRow, const Standard_Integer theCol)
  {
    return ChangeValue(theRow, theCol);
  }

  //! True when the determinant is at most gp::Resolution() in size.
  Standard_Boolean IsSingular() const { return std::fabs(Determinant()) <= gp::Resolution(); }

  void Add(const gp_Mat& theOther)
  {
    for (Standard_Integer i = 0; i < 3; ++i)
      for (Standard_Integer j = 0; j < 3; ++j)
        myMat[i][j] += theOther.myMat[i][j];
  }
  void operator+=(const gp_Mat& theOther) { Add(theOther); }
  gp_Mat Added(const gp_Mat& theOther) const { gp_Mat aRes(*this); aRes.Add(theOther); return aRes; }
  gp_Mat operator+(const gp_Mat& theOther) const { return Added(theOther); }

  void Subtract(const gp_Mat& theOther)
  {
    for (Standard_Integer i = 0; i < 3; ++i)
      for (Standard_Integer j = 0; j < 3; ++j)
        myMat[i][j] -= theOther.myMat[i][j];
  }
  void operator-=(const gp_Mat& theOther) { Subtract(theOther); }
  gp_Mat Subtracted(const gp_Mat& theOther) const { gp_Mat aRes(*this); aRes.Subtract(theOther); return aRes; }
  gp_Mat operator-(const gp_Mat& theOther) const { return Subtracted(theOther); }

  void Multiply(const Standard_Real theScalar)
  {
    for (Standard_Integer i = 0; i < 3; ++i)
      for (Standard_Integer j = 0; j < 3; ++j)
        myMat[i][j] *= theScalar;
  }
  void operator*=(const Standard_Real theScalar) { Multiply(theScalar); }
  gp_Mat Multiplied(const Standard_Real theScalar) const { gp_Mat aRes(*this); aRes.Multiply(theScalar); return aRes; }
  gp_Mat operator*(const Standard_Real theScalar) const { return Multiplied(theScalar); }

  void Divide(const Standard_Real theScalar)
  {
    if (std::fabs(theScalar) <= gp::Resolution())
      throw Standard_ConstructionError("gp_Mat::Divide() - divisor is null");
    Multiply(1.0 / theScalar);
  }
  void operator/=(const Standard_Real theScalar) { Divide(theScalar); }
  gp_Mat Divided(const Standard_Real theScalar) const { gp_Mat aRes(*this); aRes.Divide(theScalar); return aRes; }
  gp_Mat operator/(const Standard_Real theScalar) const { return Divided(theScalar); }

  //! this = this * theOther
  void Multiply(const gp_Mat& theOther) { *this = Multiplied(theOther); }
  void operator*=(const gp_Mat& theOther) { Multiply(theOther); }
  gp_Mat Multiplied(const gp_Mat& theOther) const
  {
    gp_Mat aRes;
    for (Standard_Integer i = 0; i < 3; ++i)
      for (Standard_Integer j = 0; j < 3; ++j)
        aRes.myMat[i][j] = myMat[i][0] * theOther.myMat[0][j]
                         + myMat[i][1] * theOther.myMat[1][j]
                         + myMat[i][2] * theOther.myMat[2][j];
    return aRes;
  }
  gp_Mat operator*(const gp_Mat& theOther) const { return Multiplied(theOther); }
  //! this = theOther * this
  void PreMultiply(const gp_Mat& theOther) { *this = theOther.Multiplied(*this); }

  //! Raises Standard_ConstructionError for a singular matrix.
  void Invert();
  gp_Mat Inverted() const { gp_Mat aRes(*this); aRes.Invert(); return aRes; }
  //! this ^ theN; a negative power inverts first (Standard_ConstructionError when singular).
  void Power(const Standard_Integer theN);
  gp_Mat Powered(const Standard_Integer theN) const { gp_Mat aRes(*this); aRes.Power(theN); return aRes; }

  void Transpose()
  {
    std::swap(myMat[0][1], myMat[1][0]);
    std::swap(myMat[0][2], myMat[2][0]);
    std::swap(myMat[1][2], myMat[2][1]);
  }
  gp_Mat Transposed() const { gp_Mat aRes(*this); aRes.Transpose(); return aRes; }

  void DumpJson(Standard_OStream& theStream) const;

private:
  static void checkIndex(const Standard_Integer theIndex, const Standard_CString theMessage)
  {
    if (theIndex < 1 || theIndex > 3)
      throw Standard_OutOfRange(theMessage);
  }

  friend class gp_XYZ;
  Standard_Real myMat[3][3];
};

inline gp_Mat operator*(const Standard_Real theScalar, const gp_Mat& theMat) { return theMat.Multiplied(theScalar); }

inline void gp_XYZ::Multiply(const gp_Mat& theMatrix)
{
  *this = Multiplied(theMatrix);
}

inline gp_XYZ gp_XYZ::Multiplied(const gp_Mat& theMatrix) const
{
  const Standard_Real (*aM)[3] = theMatrix.myMat;
  return gp_XYZ(aM[0][0] * x + aM[0][1] * y + aM[0][2] * z,
                aM[1][0] * x + aM[1][1] * y + aM[1][2] * z,
                aM[2][0] * x + aM[2][1] * y + aM[2][2] * z);
}

#endif
