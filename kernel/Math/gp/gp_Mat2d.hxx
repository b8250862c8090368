#ifndef gp_Mat2d_HeaderFile
#define gp_Mat2d_HeaderFile

#include <gp_XY.hxx>

#include <gp_Power.pxx>

#include <utility>

//! A 2x2 matrix of reals; rows and columns are numbered from 1.
class gp_Mat2d
{
public:
  //! The null matrix.
  gp_Mat2d() { myMat[0][0] = myMat[0][1] = myMat[1][0] = myMat[1][1] = 0.0; }
  gp_Mat2d(const Standard_Real theA11, const Standard_Real theA12,
           const Standard_Real theA21, const Standard_Real theA22)
  {
    myMat[0][0] = theA11; myMat[0][1] = theA12;
    myMat[1][0] = theA21; myMat[1][1] = theA22;
  }
  //! The matrix with columns theCol1, theCol2.
  gp_Mat2d(const gp_XY& theCol1, const gp_XY& theCol2) { SetCols(theCol1, theCol2); }

  void SetCol(const Standard_Integer theCol, const gp_XY& theValue)
  {
    checkIndex(theCol, "gp_Mat2d::SetCol() - invalid index");
    myMat[0][theCol - 1] = theValue.X();
    myMat[1][theCol - 1] = theValue.Y();
  }
  void SetCols(const gp_XY& theCol1, const gp_XY& theCol2)
  {
    myMat[0][0] = theCol1.X(); myMat[0][1] = theCol2.X();
    myMat[1][0] = theCol1.Y(); myMat[1][1] = theCol2.Y();
  }
  void SetRow(const Standard_Integer theRow, const gp_XY& theValue)
  {
    checkIndex(theRow, "gp_Mat2d::SetRow() - invalid index");
    myMat[theRow - 1][0] = theValue.X();
    myMat[theRow - 1][1] = theValue.Y();
  }
  void SetRows(const gp_XY& theRow1, const gp_XY& theRow2)
  {
    SetRow(1, theRow1);
    SetRow(2, theRow2);
  }
  void SetDiagonal(const Standard_Real theX1, const Standard_Real theX2)
  {
    myMat[0][0] = theX1;
    myMat[1][1] = theX2;
  }
  void SetIdentity() { *this = gp_Mat2d(1.0, 0.0, 0.0, 1.0); }
  //! The rotation by theAngle (radians, counterclockwise).
  void SetRotation(const Standard_Real theAngle)
  {
    const Standard_Real aSin = std::sin(theAngle), aCos = std::cos(theAngle);
    *this = gp_Mat2d(aCos, -aSin, aSin, aCos);
  }
  void SetScale(const Standard_Real theScale) { *this = gp_Mat2d(theScale, 0.0, 0.0, theScale); }
  void SetValue(const Standard_Integer theRow, const Standard_Integer theCol, const Standard_Real theValue)
  {
    ChangeValue(theRow, theCol) = theValue;
  }

  gp_XY Column(const Standard_Integer theCol) const
  {
    checkIndex(theCol, "gp_Mat2d::Column() - invalid index");
    return gp_XY(myMat[0][theCol - 1], myMat[1][theCol - 1]);
  }
  gp_XY Row(const Standard_Integer theRow) const
  {
    checkIndex(theRow, "gp_Mat2d::Row() - invalid index");
    return gp_XY(myMat[theRow - 1][0], myMat[theRow - 1][1]);
  }
  gp_XY Diagonal() const { return gp_XY(myMat[0][0], myMat[1][1]); }
  Standard_Real Determinant() const { return myMat[0][0] * myMat[1][1] - myMat[1][0] * myMat[0][1]; }

  const Standard_Real& Value(const Standard_Integer theRow, const Standard_Integer theCol) const
  {
    checkIndex(theRow, "gp_Mat2d::Value() - invalid index");
    checkIndex(theCol, "gp_Mat2d::Value() - invalid index");
    return myMat[theRow - 1][theCol - 1];
  }
  const Standard_Real& operator()(const Standard_Integer theRow, const Standard_Integer theCol) const
  {
    return Value(theRow, theCol);
  }
  Standard_Real& ChangeValue(const Standard_Integer theRow, const Standard_Integer theCol)
  {
    checkIndex(theRow, "gp_Mat2d::ChangeValue() - invalid index");
    checkIndex(theCol, "gp_Mat2d::ChangeValue() - invalid index");
    return myMat[theRow - 1][theCol - 1];
  }
  Standard_Real& operator()(const Standard_Integer theRow, const Standard_Integer theCol)
  {
    return ChangeValue(theRow, theCol);
  }
  Standard_Boolean IsSingular() const { return std::fabs(Determinant()) <= gp::Resolution(); }

  void Add(const gp_Mat2d& theOther)
  {
    for (Standard_Integer i = 0; i < 2; ++i)
      for (Standard_Integer j = 0; j < 2; ++j)
        myMat[i][j] += theOther.myMat[i][j];
  }
  void operator+=(const gp_Mat2d& theOther) { Add(theOther); }
  gp_Mat2d Added(const gp_Mat2d& theOther) const { gp_Mat2d aRes(*this); aRes.Add(theOther); return aRes; }
  gp_Mat2d operator+(const gp_Mat2d& theOther) const { return Added(theOther); }

  void Subtract(const gp_Mat2d& theOther)
  {
    for (Standard_Integer i = 0; i < 2; ++i)
      for (Standard_Integer j = 0; j < 2; ++j)
        myMat[i][j] -= theOther.myMat[i][j];
  }
  void operator-=(const gp_Mat2d& theOther) { Subtract(theOther); }
  gp_Mat2d Subtracted(const gp_Mat2d& theOther) const { gp_Mat2d aRes(*this); aRes.Subtract(theOther); return aRes; }
  gp_Mat2d operator-(const gp_Mat2d& theOther) const { return Subtracted(theOther); }

  void Multiply(const Standard_Real theScalar)
  {
    for (Standard_Integer i = 0; i < 2; ++i)
      for (Standard_Integer j = 0; j < 2; ++j)
        myMat[i][j] *= theScalar;
  }
  void operator*=(const Standard_Real theScalar) { Multiply(theScalar); }
  gp_Mat2d Multiplied(const Standard_Real theScalar) const { gp_Mat2d aRes(*this); aRes.Multiply(theScalar); return aRes; }
  gp_Mat2d operator*(const Standard_Real theScalar) const { return Multiplied(theScalar); }

  void Divide(const Standard_Real theScalar)
  {
    if (std::fabs(theScalar) <= gp::Resolution())
      throw Standard_ConstructionError("gp_Mat2d::Divide() - divisor is null");
    Multiply(1.0 / theScalar);
  }
  void operator/=(const Standard_Real theScalar) { Divide(theScalar); }
  gp_Mat2d Divided(const Standard_Real theScalar) const { gp_Mat2d aRes(*this); aRes.Divide(theScalar); return aRes; }
  gp_Mat2d operator/(const Standard_Real theScalar) const { return Divided(theScalar); }

  //! this = this * theOther
  void Multiply(const gp_Mat2d& theOther) { *this = Multiplied(theOther); }
  void operator*=(const gp_Mat2d& theOther) { Multiply(theOther); }
  gp_Mat2d Multiplied(const gp_Mat2d& theOther) const
  {
    return gp_Mat2d(myMat[0][0] * theOther.myMat[0][0] + myMat[0][1] * theOther.myMat[1][0],
                    myMat[0][0] * theOther.myMat[0][1] + myMat[0][1] * theOther.myMat[1][1],
                    myMat[1][0] * theOther.myMat[0][0] + myMat[1][1] * theOther.myMat[1][0],
                    myMat[1][0] * theOther.myMat[0][1] + myMat[1][1] * theOther.myMat[1][1]);
  }
  gp_Mat2d operator*(const gp_Mat2d& theOther) const { return Multiplied(theOther); }
  //! this = theOther * this
  void PreMultiply(const gp_Mat2d& theOther) { *this = theOther.Multiplied(*this); }

  //! Raises Standard_ConstructionError for a singular matrix.
  void Invert()
  {
    const Standard_Real aDet = Determinant();
    if (std::fabs(aDet) <= gp::Resolution())
      throw Standard_ConstructionError("gp_Mat2d::Invert() - matrix has zero determinant");
    *this = gp_Mat2d(myMat[1][1] / aDet, -myMat[0][1] / aDet, -myMat[1][0] / aDet, myMat[0][0] / aDet);
  }
  gp_Mat2d Inverted() const { gp_Mat2d aRes(*this); aRes.Invert(); return aRes; }
  void Power(const Standard_Integer theN)
  {
    if (theN == 1)
      return;
    gp_RaiseToPower(*this, theN, gp_Mat2d(1.0, 0.0, 0.0, 1.0));
  }
  gp_Mat2d Powered(const Standard_Integer theN) const { gp_Mat2d aRes(*this); aRes.Power(theN); return aRes; }

  void Transpose() { std::swap(myMat[0][1], myMat[1][0]); }
  gp_Mat2d Transposed() const { gp_Mat2d aRes(*this); aRes.Transpose(); return aRes; }

private:
  static void checkIndex(const Standard_Integer theIndex, const Standard_CString theMessage)
  {
    if (theIndex < 1 || theIndex > 2)
      throw Standard_OutOfRange(theMessage);
  }

  friend class gp_XY;
  Standard_Real myMat[2][2];
};

inline gp_Mat2d operator*(const Standard_Real theScalar, const gp_Mat2d& theMat) { return theMat.Multiplied(theScalar); }

inline void gp_XY::Multiply(const gp_Mat2d& theMatrix)
{
  *this = Multiplied(theMatrix);
}

inline gp_XY gp_XY::Multiplied(const gp_Mat2d& theMatrix) const
{
  return gp_XY(theMatrix.myMat[0][0] * x + theMatrix.myMat[0][1] * y,
               theMatrix.myMat[1][0] * x + theMatrix.myMat[1][1] * y);
}

#endif
