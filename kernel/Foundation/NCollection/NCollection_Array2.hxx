#ifndef NCollection_Array2_HeaderFile
#define NCollection_Array2_HeaderFile

#include <NCollection_Array1.hxx>

//! Two-dimensional array with any lower bounds for rows and columns,
//! stored row by row. Every indexed access is checked and raises
//! Standard_OutOfRange with the name of the accessor ("NCollection_Array2::Value").
template <class TheItemType>
class NCollection_Array2
{
public:
  typedef TheItemType value_type;

  NCollection_Array2()
  : myLowerRow(1), myUpperRow(0), myLowerCol(1), myUpperCol(0) {}

  NCollection_Array2(const Standard_Integer theRowLower, const Standard_Integer theRowUpper,
                     const Standard_Integer theColLower, const Standard_Integer theColUpper)
  : myLowerRow(theRowLower), myUpperRow(theRowUpper), myLowerCol(theColLower), myUpperCol(theColUpper),
    myData(0, checkedCount(theRowLower, theRowUpper, theColLower, theColUpper) - 1)
  {
  }

  //! Wraps caller memory of NbRows() * NbColumns() items, row by row; nothing is copied or freed.
  NCollection_Array2(const TheItemType& theBegin,
                     const Standard_Integer theRowLower, const Standard_Integer theRowUpper,
                     const Standard_Integer theColLower, const Standard_Integer theColUpper)
  : myLowerRow(theRowLower), myUpperRow(theRowUpper), myLowerCol(theColLower), myUpperCol(theColUpper),
    myData(theBegin, 0, checkedCount(theRowLower, theRowUpper, theColLower, theColUpper) - 1)
  {
  }

  NCollection_Array2(const NCollection_Array2&) = default;
  NCollection_Array2(NCollection_Array2&& theOther) noexcept
  : myLowerRow(theOther.myLowerRow), myUpperRow(theOther.myUpperRow),
    myLowerCol(theOther.myLowerCol), myUpperCol(theOther.myUpperCol), myData(std::move(theOther.myData))
  {
    theOther.setEmptyBounds();
  }

  NCollection_Array2& operator=(const NCollection_Array2& theOther) { return Assign(theOther); }
  NCollection_Array2& operator=(NCollection_Array2&& theOther) noexcept { return Move(theOther); }

  //! Copies theOther's items. Arrays of the same shape keep their bounds; an
  //! owning or empty array of another shape takes theOther's bounds; a wrapping
  //! array of another shape raises Standard_DimensionMismatch.
  NCollection_Array2& Assign(const NCollection_Array2& theOther)
  {
    if (this == &theOther)
      return *this;
    if (NbRows() == theOther.NbRows() && NbColumns() == theOther.NbColumns())
    {
      myData.Assign(theOther.myData);
      return *this;
    }
    if (!myData.IsDeletable() && !myData.IsEmpty())
      throw Standard_DimensionMismatch("NCollection_Array2::Assign");
    myData.Assign(theOther.myData);
    myData.UpdateLowerBound(0);
    myLowerRow = theOther.myLowerRow;
    myUpperRow = theOther.myUpperRow;
    myLowerCol = theOther.myLowerCol;
    myUpperCol = theOther.myUpperCol;
    return *this;
  }

  NCollection_Array2& Move(NCollection_Array2& theOther)
  {
    if (this == &theOther)
      return *this;
    myData.Move(theOther.myData);
    myLowerRow = theOther.myLowerRow;
    myUpperRow = theOther.myUpperRow;
    myLowerCol = theOther.myLowerCol;
    myUpperCol = theOther.myUpperCol;
    theOther.setEmptyBounds();
    return *this;
  }

  void Init(const TheItemType& theValue) { myData.Init(theValue); }

  Standard_Integer Size() const { return myData.Length(); }
  Standard_Integer Length() const { return myData.Length(); }
  Standard_Boolean IsEmpty() const { return myData.IsEmpty(); }
  Standard_Boolean IsDeletable() const { return myData.IsDeletable(); }

  Standard_Integer NbRows() const { return myUpperRow - myLowerRow + 1; }
  Standard_Integer NbColumns() const { return myUpperCol - myLowerCol + 1; }
  //! Number of items in a row (the number of columns).
  Standard_Integer RowLength() const { return NbColumns(); }
  //! Number of items in a column (the number of rows).
  Standard_Integer ColLength() const { return NbRows(); }
  Standard_Integer LowerRow() const { return myLowerRow; }
  Standard_Integer UpperRow() const { return myUpperRow; }
  Standard_Integer LowerCol() const { return myLowerCol; }
  Standard_Integer UpperCol() const { return myUpperCol; }

  const TheItemType& Value(const Standard_Integer theRow, const Standard_Integer theCol) const
  {
    return myData.begin()[offset(theRow, theCol, "NCollection_Array2::Value")];
  }
  const TheItemType& operator()(const Standard_Integer theRow, const Standard_Integer theCol) const
  {
    return Value(theRow, theCol);
  }

  TheItemType& ChangeValue(const Standard_Integer theRow, const Standard_Integer theCol)
  {
    return myData.begin()[offset(theRow, theCol, "NCollection_Array2::ChangeValue")];
  }
  TheItemType& operator()(const Standard_Integer theRow, const Standard_Integer theCol)
  {
    return ChangeValue(theRow, theCol);
  }

  void SetValue(const Standard_Integer theRow, const Standard_Integer theCol, const TheItemType& theItem)
  {
    myData.begin()[offset(theRow, theCol, "NCollection_Array2::SetValue")] = theItem;
  }

  //! Gives new bounds. With theToCopyData the items whose (row, column) offsets
  //! from the lower bounds exist in both shapes are kept.
  void Resize(const Standard_Integer theRowLower, const Standard_Integer theRowUpper,
              const Standard_Integer theColLower, const Standard_Integer theColUpper,
              const Standard_Boolean theToCopyData)
  {
    const Standard_Integer aCount = checkedCount(theRowLower, theRowUpper, theColLower, theColUpper);
    NCollection_Array1<TheItemType> aData(0, aCount - 1);
    if (theToCopyData)
    {
      const Standard_Integer aNbRows = std::min(NbRows(), theRowUpper - theRowLower + 1);
      const Standard_Integer aNbCols = std::min(NbColumns(), theColUpper - theColLower + 1);
      const Standard_Integer aNewRowLen = theColUpper - theColLower + 1;
      for (Standard_Integer r = 0; r < aNbRows; ++r)
        for (Standard_Integer c = 0; c < aNbCols; ++c)
          aData.ChangeValue(r * aNewRowLen + c) = myData.Value(r * NbColumns() + c);
    }
    myData.Move(aData);
    myLowerRow = theRowLower;
    myUpperRow = theRowUpper;
    myLowerCol = theColLower;
    myUpperCol = theColUpper;
  }

  typename NCollection_Array1<TheItemType>::iterator begin() { return myData.begin(); }
  typename NCollection_Array1<TheItemType>::iterator end() { return myData.end(); }
  typename NCollection_Array1<TheItemType>::const_iterator begin() const { return myData.begin(); }
  typename NCollection_Array1<TheItemType>::const_iterator end() const { return myData.end(); }

private:
  Standard_Integer offset(const Standard_Integer theRow, const Standard_Integer theCol, const char* theMessage) const
  {
    if (theRow < myLowerRow || theRow > myUpperRow || theCol < myLowerCol || theCol > myUpperCol)
      throw Standard_OutOfRange(theMessage);
    return (theRow - myLowerRow) * NbColumns() + (theCol - myLowerCol);
  }

  static Standard_Integer checkedCount(const Standard_Integer theRowLower, const Standard_Integer theRowUpper,
                                       const Standard_Integer theColLower, const Standard_Integer theColUpper)
  {
    const std::int64_t aRows = std::int64_t(theRowUpper) - theRowLower + 1;
    const std::int64_t aCols = std::int64_t(theColUpper) - theColLower + 1;
    if (aRows < 0 || aCols < 0 || aRows * aCols > std::int64_t(INT32_MAX))
      throw Standard_RangeError("NCollection_Array2 : invalid bounds");
    // An array with no row or no column holds nothing; its bounds are still kept.
    return static_cast<Standard_Integer>(aRows * aCols);
  }

  void setEmptyBounds()
  {
    myLowerRow = 1;
    myUpperRow = 0;
    myLowerCol = 1;
    myUpperCol = 0;
  }

private:
  Standard_Integer myLowerRow;
  Standard_Integer myUpperRow;
  Standard_Integer myLowerCol;
  Standard_Integer myUpperCol;
  NCollection_Array1<TheItemType> myData; //!< items row by row, indexed from 0
};

#endif
