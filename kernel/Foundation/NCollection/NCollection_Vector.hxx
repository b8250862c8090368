#ifndef NCollection_Vector_HeaderFile
#define NCollection_Vector_HeaderFile

#include <NCollection_BaseVector.hxx>
#include <Standard_NoSuchObject.hxx>

#include <iterator>
#include <new>
#include <type_traits>
#include <utility>

//! Growable array indexed from 0 whose items live in blocks of Increment()
//! items: appending never moves an item, so references stay valid.
//! The default increment is 256. Reading or writing outside 0..Length()-1
//! raises Standard_OutOfRange "NCollection_BaseVector::findV"; SetValue()
//! beyond the end grows the vector instead.
template <class TheItemType>
class NCollection_Vector : public NCollection_BaseVector
{
public:
  typedef TheItemType value_type;

  //! Walks the items by increasing index.
  class Iterator
  {
  public:
    Iterator() : myVector(nullptr), myIndex(0) {}
    explicit Iterator(const NCollection_Vector& theVector, const Standard_Boolean theToEnd = Standard_False)
    { Init(theVector, theToEnd); }
    void Init(const NCollection_Vector& theVector, const Standard_Boolean theToEnd = Standard_False)
    {
      myVector = &theVector;
      myIndex = theToEnd ? theVector.Length() : 0;
    }
    Standard_Boolean More() const { return myVector != nullptr && myIndex < myVector->Length(); }
    void Next() { ++myIndex; }
    void Previous() { --myIndex; }
    const TheItemType& Value() const { return myVector->Value(myIndex); }
    TheItemType& ChangeValue() const { return const_cast<NCollection_Vector*>(myVector)->ChangeValue(myIndex); }
    Standard_Integer Index() const { return myIndex; }
    Standard_Boolean IsEqual(const Iterator& theOther) const
    {
      return myVector == theOther.myVector && myIndex == theOther.myIndex;
    }

  private:
    const NCollection_Vector* myVector;
    Standard_Integer myIndex;
  };

  //! Random-access STL iterator.
  template <bool IsConstant>
  class StlIterator
  {
  public:
    typedef std::random_access_iterator_tag iterator_category;
    typedef TheItemType value_type;
    typedef std::ptrdiff_t difference_type;
    typedef typename std::conditional<IsConstant, const TheItemType*, TheItemType*>::type pointer;
    typedef typename std::conditional<IsConstant, const TheItemType&, TheItemType&>::type reference;
    typedef typename std::conditional<IsConstant, const NCollection_Vector*, NCollection_Vector*>::type VectorPtr;

    StlIterator() : myVector(nullptr), myIndex(0) {}
    StlIterator(VectorPtr theVector, const Standard_Integer theIndex) : myVector(theVector), myIndex(theIndex) {}
    template <bool theOtherConst, typename = typename std::enable_if<IsConstant && !theOtherConst>::type>
    StlIterator(const StlIterator<theOtherConst>& theOther) : myVector(theOther.myVector), myIndex(theOther.myIndex) {}

    reference operator*() const { return *static_cast<pointer>(myVector->slot(myIndex)); }
    pointer operator->() const { return static_cast<pointer>(myVector->slot(myIndex)); }
    reference operator[](const difference_type theOffset) const { return *(*this + theOffset); }

    StlIterator& operator++() { ++myIndex; return *this; }
    StlIterator operator++(int) { StlIterator aCopy(*this); ++myIndex; return aCopy; }
    StlIterator& operator--() { --myIndex; return *this; }
    StlIterator operator--(int) { StlIterator aCopy(*this); --myIndex; return aCopy; }
    StlIterator& operator+=(const difference_type theOffset) { myIndex += static_cast<Standard_Integer>(theOffset); return *this; }
    StlIterator& operator-=(const difference_type theOffset) { myIndex -= static_cast<Standard_Integer>(theOffset); return *this; }
    StlIterator operator+(const difference_type theOffset) const { StlIterator aRes(*this); return aRes += theOffset; }
    StlIterator operator-(const difference_type theOffset) const { StlIterator aRes(*this); return aRes -= theOffset; }
    friend StlIterator operator+(const difference_type theOffset, const StlIterator& theIter) { return theIter + theOffset; }
    difference_type operator-(const StlIterator& theOther) const { return myIndex - theOther.myIndex; }

    bool operator==(const StlIterator& theOther) const { return myIndex == theOther.myIndex; }
    bool operator!=(const StlIterator& theOther) const { return myIndex != theOther.myIndex; }
    bool operator<(const StlIterator& theOther) const { return myIndex < theOther.myIndex; }
    bool operator>(const StlIterator& theOther) const { return myIndex > theOther.myIndex; }
    bool operator<=(const StlIterator& theOther) const { return myIndex <= theOther.myIndex; }
    bool operator>=(const StlIterator& theOther) const { return myIndex >= theOther.myIndex; }

  private:
    template <bool> friend class StlIterator;
    VectorPtr myVector;
    Standard_Integer myIndex;
  };

  typedef StlIterator<false> iterator;
  typedef StlIterator<true> const_iterator;

  iterator begin() { return iterator(this, 0); }
  iterator end() { return iterator(this, myLength); }
  const_iterator begin() const { return const_iterator(this, 0); }
  const_iterator end() const { return const_iterator(this, myLength); }
  const_iterator cbegin() const { return const_iterator(this, 0); }
  const_iterator cend() const { return const_iterator(this, myLength); }

public:
  //! theIncrement items per block (0: set later with SetIncrement()).
  explicit NCollection_Vector(const Standard_Integer theIncrement = 256,
                              const quorvane::handle<NCollection_BaseAllocator>& theAllocator = nullptr)
  : NCollection_BaseVector(theAllocator, sizeof(TheItemType), theIncrement) {}

  NCollection_Vector(const NCollection_Vector& theOther)
  : NCollection_BaseVector(theOther.myAllocator, sizeof(TheItemType), theOther.myIncrement)
  {
    copyItems(theOther);
  }

  NCollection_Vector(NCollection_Vector&& theOther) noexcept
  : NCollection_BaseVector(theOther.myAllocator, sizeof(TheItemType), theOther.myIncrement)
  {
    swapStorage(theOther);
  }

  virtual ~NCollection_Vector() { destroyItems(); }

  NCollection_Vector& operator=(const NCollection_Vector& theOther) { return Assign(theOther); }
  NCollection_Vector& operator=(NCollection_Vector&& theOther) noexcept
  {
    if (this != &theOther)
    {
      destroyItems();
      releaseBlocks(nullptr);
      swapStorage(theOther);
    }
    return *this;
  }

  //! Replaces the contents by copies of theOther's items. The increment is
  //! taken from theOther (blocks are then re-cut), so a vector whose increment
  //! was unset accepts items afterwards.
  NCollection_Vector& Assign(const NCollection_Vector& theOther)
  {
    if (this == &theOther)
      return *this;
    destroyItems();
    if (myIncrement != theOther.myIncrement)
    {
      releaseBlocks(nullptr);
      myIncrement = 0;
      SetIncrement(theOther.myIncrement);
    }
    else
      resetLength();
    copyItems(theOther);
    return *this;
  }

  //! Removes every item; the blocks are kept for reuse.
  void Clear()
  {
    destroyItems();
    resetLength();
  }

  //! Removes every item, releases the blocks and takes theAllocator.
  void Clear(const quorvane::handle<NCollection_BaseAllocator>& theAllocator)
  {
    destroyItems();
    releaseBlocks(theAllocator);
  }

  //! Appends theValue and returns the stored copy.
  TheItemType& Append(const TheItemType& theValue) { return emplace(theValue); }
  TheItemType& Append(TheItemType&& theValue) { return emplace(std::move(theValue)); }

  //! Appends a default-constructed item and returns it.
  TheItemType& Appended() { return emplace(); }

  //! Appends theCount items left unset, for the caller to assign every one of
  //! them (from several threads, say) before any is read; plain data only.
  void AppendUnset(const Standard_Integer theCount)
  {
    static_assert(std::is_trivially_copyable<TheItemType>::value && std::is_trivially_destructible<TheItemType>::value,
                  "only plain data may be left unset");
    appendRaw(theCount);
  }

  //! Constructs an item in place at the end and returns it.
  template <class... Args>
  TheItemType& EmplaceAppend(Args&&... theArgs) { return emplace(std::forward<Args>(theArgs)...); }

  const TheItemType& Value(const Standard_Integer theIndex) const
  {
    return *static_cast<const TheItemType*>(findV(theIndex));
  }
  const TheItemType& operator()(const Standard_Integer theIndex) const { return Value(theIndex); }
  const TheItemType& operator[](const Standard_Integer theIndex) const { return Value(theIndex); }

  TheItemType& ChangeValue(const Standard_Integer theIndex)
  {
    return *static_cast<TheItemType*>(findV(theIndex));
  }
  TheItemType& operator()(const Standard_Integer theIndex) { return ChangeValue(theIndex); }
  TheItemType& operator[](const Standard_Integer theIndex) { return ChangeValue(theIndex); }

  //! Stores theValue at theIndex; an index at or beyond Length() first grows
  //! the vector with default-constructed items. A negative index raises
  //! Standard_OutOfRange "NCollection_BaseVector::findV".
  TheItemType& SetValue(const Standard_Integer theIndex, const TheItemType& theValue)
  {
    if (theIndex < 0)
      throw Standard_OutOfRange("NCollection_BaseVector::findV");
    if (theIndex < myLength)
    {
      TheItemType& anItem = *static_cast<TheItemType*>(slot(theIndex));
      anItem = theValue;
      return anItem;
    }
    while (myLength < theIndex)
      emplace();
    return emplace(theValue);
  }

  const TheItemType& First() const
  {
    if (myLength == 0)
      throw Standard_NoSuchObject("NCollection_Vector::First");
    return *static_cast<const TheItemType*>(slot(0));
  }
  TheItemType& ChangeFirst()
  {
    if (myLength == 0)
      throw Standard_NoSuchObject("NCollection_Vector::ChangeFirst");
    return *static_cast<TheItemType*>(slot(0));
  }
  const TheItemType& Last() const
  {
    if (myLength == 0)
      throw Standard_NoSuchObject("NCollection_Vector::Last");
    return *static_cast<const TheItemType*>(slot(myLength - 1));
  }
  TheItemType& ChangeLast()
  {
    if (myLength == 0)
      throw Standard_NoSuchObject("NCollection_Vector::ChangeLast");
    return *static_cast<TheItemType*>(slot(myLength - 1));
  }

private:
  friend class StlIterator<true>;
  friend class StlIterator<false>;

  template <class... Args>
  TheItemType& emplace(Args&&... theArgs)
  {
    // The cursor is read into a typed local and written back once: stores of
    // items through a char pointer would force the members to be reloaded.
    TheItemType* aSlot = static_cast<TheItemType*>(nextSlot());
    new (aSlot) TheItemType(std::forward<Args>(theArgs)...);
    myCursor = reinterpret_cast<char*>(aSlot + 1);
    ++myLength;
    return *aSlot;
  }

  void copyItems(const NCollection_Vector& theOther)
  {
    for (Standard_Integer i = 0; i < theOther.myLength; ++i)
      emplace(*static_cast<const TheItemType*>(theOther.slot(i)));
  }

  void destroyItems()
  {
    if (!std::is_trivially_destructible<TheItemType>::value)
      for (Standard_Integer i = 0; i < myLength; ++i)
        static_cast<TheItemType*>(slot(i))->~TheItemType();
    myLength = 0;
  }
};

#endif
