#ifndef NCollection_Array1_HeaderFile
#define NCollection_Array1_HeaderFile

#include <NCollection_BaseAllocator.hxx>
#include <Standard_DimensionMismatch.hxx>
#include <Standard_OutOfMemory.hxx>
#include <Standard_OutOfRange.hxx>
#include <Standard_RangeError.hxx>

#include <algorithm>
#include <cstdint>
#include <iterator>
#include <new>
#include <utility>

//! Fixed-size array indexed from any lower bound to an upper bound.
//! An empty array has bounds 1..0. The array either owns its items or wraps
//! memory given by the caller (then it never frees it).
//! Every indexed access is checked and raises Standard_OutOfRange with the
//! name of the accessor ("NCollection_Array1::Value").
template <class TheItemType>
class NCollection_Array1
{
public:
  typedef TheItemType value_type;
  typedef TheItemType* iterator;
  typedef const TheItemType* const_iterator;

  //! Walks the items from Lower() to Upper().
  class Iterator
  {
  public:
    Iterator() : myPtr(nullptr), myEnd(nullptr) {}
    explicit Iterator(const NCollection_Array1& theArray) { Init(theArray); }
    void Init(const NCollection_Array1& theArray)
    {
      myPtr = const_cast<TheItemType*>(theArray.myData);
      myEnd = myPtr + theArray.Length();
    }
    Standard_Boolean More() const { return myPtr < myEnd; }
    void Next() { ++myPtr; }
    const TheItemType& Value() const { return *myPtr; }
    TheItemType& ChangeValue() const { return *myPtr; }
    Standard_Boolean IsEqual(const Iterator& theOther) const { return myPtr == theOther.myPtr; }

  private:
    TheItemType* myPtr;
    TheItemType* myEnd;
  };

public:
  NCollection_Array1() : myLower(1), myUpper(0), myData(nullptr), myIsOwner(Standard_False) {}

  //! An owning array theLower..theUpper of default-constructed items;
  //! theUpper = theLower - 1 gives an empty array.
  NCollection_Array1(const Standard_Integer theLower, const Standard_Integer theUpper)
  : myLower(theLower), myUpper(theUpper), myData(nullptr), myIsOwner(Standard_True)
  {
    checkBounds(theLower, theUpper);
    myData = allocate(Length());
  }

  //! Wraps caller memory: theBegin is the item of index theLower. Nothing is copied or freed.
  NCollection_Array1(const TheItemType& theBegin, const Standard_Integer theLower, const Standard_Integer theUpper)
  : myLower(theLower), myUpper(theUpper), myData(const_cast<TheItemType*>(&theBegin)), myIsOwner(Standard_False)
  {
    checkBounds(theLower, theUpper);
  }

  NCollection_Array1(const NCollection_Array1& theOther)
  : myLower(theOther.myLower), myUpper(theOther.myUpper), myData(nullptr), myIsOwner(Standard_True)
  {
    myData = allocateCopy(theOther.myData, theOther.Length());
  }

  NCollection_Array1(NCollection_Array1&& theOther) noexcept
  : myLower(theOther.myLower), myUpper(theOther.myUpper), myData(theOther.myData), myIsOwner(theOther.myIsOwner)
  {
    theOther.myLower = 1;
    theOther.myUpper = 0;
    theOther.myData = nullptr;
    theOther.myIsOwner = Standard_False;
  }

  ~NCollection_Array1() { release(); }

  NCollection_Array1& operator=(const NCollection_Array1& theOther) { return Assign(theOther); }
  NCollection_Array1& operator=(NCollection_Array1&& theOther) noexcept { return Move(theOther); }

  //! Copies theOther's items into this array, keeping this array's bounds.
  //! An owning array of another length (or an empty one) first takes theOther's bounds;
  //! a wrapping array of another length raises Standard_DimensionMismatch.
  NCollection_Array1& Assign(const NCollection_Array1& theOther)
  {
    if (this == &theOther)
      return *this;
    if (Length() != theOther.Length())
    {
      if (!myIsOwner && myData != nullptr)
        throw Standard_DimensionMismatch("NCollection_Array1::Assign");
      TheItemType* aData = allocateCopy(theOther.myData, theOther.Length());
      release();
      myData = aData;
      myIsOwner = Standard_True;
      myLower = theOther.myLower;
      myUpper = theOther.myUpper;
      return *this;
    }
    std::copy(theOther.myData, theOther.myData + theOther.Length(), myData);
    return *this;
  }

  //! Takes theOther's items (and bounds); theOther ends empty.
  NCollection_Array1& Move(NCollection_Array1& theOther)
  {
    if (this == &theOther)
      return *this;
    release();
    myLower = theOther.myLower;
    myUpper = theOther.myUpper;
    myData = theOther.myData;
    myIsOwner = theOther.myIsOwner;
    theOther.myLower = 1;
    theOther.myUpper = 0;
    theOther.myData = nullptr;
    theOther.myIsOwner = Standard_False;
    return *this;
  }

  //! Sets every item to theValue.
  void Init(const TheItemType& theValue)
  {
    std::fill(myData, myData + Length(), theValue);
  }

  Standard_Integer Lower() const { return myLower; }
  Standard_Integer Upper() const { return myUpper; }
  Standard_Integer Length() const { return myUpper - myLower + 1; }
  Standard_Integer Size() const { return Length(); }
  Standard_Boolean IsEmpty() const { return myUpper < myLower; }
  //! True when the array owns (and will free) its items.
  Standard_Boolean IsDeletable() const { return myIsOwner; }
  Standard_Boolean IsAllocated() const { return myIsOwner; }

  const TheItemType& Value(const Standard_Integer theIndex) const
  {
    checkIndex(theIndex, "NCollection_Array1::Value");
    return myData[theIndex - myLower];
  }
  const TheItemType& operator()(const Standard_Integer theIndex) const { return Value(theIndex); }
  const TheItemType& operator[](const Standard_Integer theIndex) const { return Value(theIndex); }

  TheItemType& ChangeValue(const Standard_Integer theIndex)
  {
    checkIndex(theIndex, "NCollection_Array1::ChangeValue");
    return myData[theIndex - myLower];
  }
  TheItemType& operator()(const Standard_Integer theIndex) { return ChangeValue(theIndex); }
  TheItemType& operator[](const Standard_Integer theIndex) { return ChangeValue(theIndex); }

  void SetValue(const Standard_Integer theIndex, const TheItemType& theItem)
  {
    checkIndex(theIndex, "NCollection_Array1::SetValue");
    myData[theIndex - myLower] = theItem;
  }

  const TheItemType& First() const
  {
    checkIndex(myLower, "NCollection_Array1::First");
    return myData[0];
  }
  TheItemType& ChangeFirst()
  {
    checkIndex(myLower, "NCollection_Array1::ChangeFirst");
    return myData[0];
  }
  const TheItemType& Last() const
  {
    checkIndex(myUpper, "NCollection_Array1::Last");
    return myData[myUpper - myLower];
  }
  TheItemType& ChangeLast()
  {
    checkIndex(myUpper, "NCollection_Array1::ChangeLast");
    return myData[myUpper - myLower];
  }

  //! Moves the bounds so that the first item gets index theLower; the items stay.
  void UpdateLowerBound(const Standard_Integer theLower)
  {
    myUpper = theLower + (myUpper - myLower);
    myLower = theLower;
  }
  //! Moves the bounds so that the last item gets index theUpper; the items stay.
  void UpdateUpperBound(const Standard_Integer theUpper)
  {
    myLower = theUpper - (myUpper - myLower);
    myUpper = theUpper;
  }

  //! Gives the array the bounds theLower..theUpper. With theToCopyData the
  //! first min(old, new length) items are kept, in order; the others are
  //! default-constructed. The array owns its memory afterwards.
  void Resize(const Standard_Integer theLower, const Standard_Integer theUpper, const Standard_Boolean theToCopyData)
  {
    checkBounds(theLower, theUpper);
    const Standard_Integer aNewLength = theUpper - theLower + 1;
    if (aNewLength == Length() && myIsOwner)
    {
      myLower = theLower;
      myUpper = theUpper;
      return;
    }
    TheItemType* aData = allocate(aNewLength);
    if (theToCopyData)
    {
      const Standard_Integer aCount = std::min(aNewLength, Length());
      try
      {
        std::copy(myData, myData + aCount, aData);
      }
      catch (...)
      {
        destroy(aData, aNewLength);
        throw;
      }
    }
    release();
    myData = aData;
    myIsOwner = Standard_True;
    myLower = theLower;
    myUpper = theUpper;
  }

  iterator begin() { return myData; }
  iterator end() { return myData + Length(); }
  const_iterator begin() const { return myData; }
  const_iterator end() const { return myData + Length(); }
  const_iterator cbegin() const { return myData; }
  const_iterator cend() const { return myData + Length(); }

protected:
  void checkIndex(const Standard_Integer theIndex, const char* theMessage) const
  {
    if (theIndex < myLower || theIndex > myUpper)
      throw Standard_OutOfRange(theMessage);
  }

  static void checkBounds(const Standard_Integer theLower, const Standard_Integer theUpper)
  {
    const std::int64_t aLength = std::int64_t(theUpper) - std::int64_t(theLower) + 1;
    if (aLength < 0 || aLength > std::int64_t(INT32_MAX))
      throw Standard_RangeError("NCollection_Array1 : invalid bounds");
  }

  static TheItemType* allocate(const Standard_Integer theLength)
  {
    if (theLength <= 0)
      return nullptr;
    TheItemType* aData = static_cast<TheItemType*>(allocRaw(theLength));
    Standard_Integer i = 0;
    try
    {
      for (; i < theLength; ++i)
        new (aData + i) TheItemType();
    }
    catch (...)
    {
      destroy(aData, i);
      throw;
    }
    return aData;
  }

  static TheItemType* allocateCopy(const TheItemType* theSource, const Standard_Integer theLength)
  {
    if (theLength <= 0)
      return nullptr;
    TheItemType* aData = static_cast<TheItemType*>(allocRaw(theLength));
    Standard_Integer i = 0;
    try
    {
      for (; i < theLength; ++i)
        new (aData + i) TheItemType(theSource[i]);
    }
    catch (...)
    {
      destroy(aData, i);
      throw;
    }
    return aData;
  }

  static void* allocRaw(const Standard_Integer theLength)
  {
    if (static_cast<std::uint64_t>(theLength) > SIZE_MAX / sizeof(TheItemType))
      throw Standard_OutOfMemory("NCollection_Array1 : array is too large");
    void* aMem = ::operator new(sizeof(TheItemType) * static_cast<Standard_Size>(theLength), std::nothrow);
    if (aMem == nullptr)
      throw Standard_OutOfMemory("NCollection_Array1 : out of memory");
    return aMem;
  }

  static void destroy(TheItemType* theData, const Standard_Integer theCount)
  {
    if (theData == nullptr)
      return;
    for (Standard_Integer i = 0; i < theCount; ++i)
      theData[i].~TheItemType();
    ::operator delete(theData);
  }

  void release()
  {
    if (myIsOwner)
      destroy(myData, Length());
    myData = nullptr;
    myIsOwner = Standard_False;
  }

protected:
  Standard_Integer myLower;
  Standard_Integer myUpper;
  TheItemType* myData;
  Standard_Boolean myIsOwner;
};

#endif
