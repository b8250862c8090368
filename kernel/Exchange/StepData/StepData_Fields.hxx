#ifndef StepData_Fields_HeaderFile
#define StepData_Fields_HeaderFile

#include <StepData_Field.hxx>

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <iterator>
#include <new>
#include <utility>
#include <vector>

class StepData_Blocks;

//! The parameters of one part of an instance, used like a vector of fields.
//! The reader cuts them from the blocks of its read, sized to the part (no
//! heap block per instance, which a model holds by the million); code that
//! builds or changes a part gets them on the heap, growing as a vector does.
//! Either way they are released with the part, from whatever thread.
//!
//! 16 bytes: the items, a count, and a capacity whose top bit says where the
//! items live.
class StepData_Fields
{
public:
  using value_type = StepData_Field;
  using size_type = std::size_t;
  using iterator = StepData_Field*;
  using const_iterator = const StepData_Field*;
  using reference = StepData_Field&;
  using const_reference = const StepData_Field&;

  StepData_Fields() = default;
  StepData_Fields(std::initializer_list<StepData_Field> theFields) { assign(theFields.begin(), theFields.end()); }
  StepData_Fields(std::vector<StepData_Field>&& theFields) { *this = std::move(theFields); }
  StepData_Fields(const StepData_Fields& theOther) { assign(theOther.begin(), theOther.end()); }
  StepData_Fields(StepData_Fields&& theOther) noexcept { take(theOther); }
  ~StepData_Fields() { release(); }

  StepData_Fields& operator=(const StepData_Fields& theOther);
  StepData_Fields& operator=(StepData_Fields&& theOther) noexcept;
  StepData_Fields& operator=(std::initializer_list<StepData_Field> theFields);
  //! The vector's fields, moved.
  StepData_Fields& operator=(std::vector<StepData_Field>&& theFields);

  size_type size() const { return mySize; }
  bool empty() const { return mySize == 0; }
  size_type capacity() const { return myCapacity & ~THE_IN_BLOCK; }
  StepData_Field* data() { return myItems; }
  const StepData_Field* data() const { return myItems; }
  iterator begin() { return myItems; }
  iterator end() { return myItems + mySize; }
  const_iterator begin() const { return myItems; }
  const_iterator end() const { return myItems + mySize; }
  StepData_Field& operator[](const size_type theIndex) { return myItems[theIndex]; }
  const StepData_Field& operator[](const size_type theIndex) const { return myItems[theIndex]; }
  //! Field theIndex (from 0); std::out_of_range past the end.
  StepData_Field& at(const size_type theIndex);
  const StepData_Field& at(const size_type theIndex) const;
  StepData_Field& front() { return myItems[0]; }
  const StepData_Field& front() const { return myItems[0]; }
  StepData_Field& back() { return myItems[mySize - 1]; }
  const StepData_Field& back() const { return myItems[mySize - 1]; }

  void clear();
  void reserve(const size_type theCapacity);
  //! Unset fields added, or the last ones dropped.
  void resize(const size_type theSize);
  void push_back(const StepData_Field& theField) { emplace_back(theField); }
  void push_back(StepData_Field&& theField) { emplace_back(std::move(theField)); }
  //! A field at the end, made of theArgs (none: an unset field).
  template <typename... Args>
  StepData_Field& emplace_back(Args&&... theArgs)
  {
    // Made first: theArgs may name one of these fields, which growing moves.
    StepData_Field aField(std::forward<Args>(theArgs)...);
    if (mySize == capacity())
      grow(mySize + 1);
    new (myItems + mySize) StepData_Field(std::move(aField));
    return myItems[mySize++];
  }
  //! Copies of [theFirst, theLast) inserted before thePosition.
  template <typename InputIterator>
  iterator insert(const_iterator thePosition, InputIterator theFirst, InputIterator theLast)
  {
    const size_type anAt = static_cast<size_type>(thePosition - myItems);
    // Gathered first: the range may be these fields themselves.
    std::vector<StepData_Field> aNew(theFirst, theLast);
    insertMoved(anAt, aNew.data(), aNew.size());
    return myItems + anAt;
  }
  template <typename InputIterator>
  void assign(InputIterator theFirst, InputIterator theLast)
  {
    std::vector<StepData_Field> aNew(theFirst, theLast);
    *this = std::move(aNew);
  }

  //! theCount fields moved out of theFirst onwards (left unset) into room cut
  //! from theBlocks, or from the heap when the blocks have none.
  void MoveFrom(StepData_Field* theFirst, const size_type theCount, StepData_Blocks& theBlocks);
  //! Whether the fields live in a block of a read (for tests).
  bool IsInBlock() const { return (myCapacity & THE_IN_BLOCK) != 0; }

private:
  static constexpr std::uint32_t THE_IN_BLOCK = std::uint32_t(1) << 31;

  void release() noexcept;
  void take(StepData_Fields& theOther) noexcept;
  //! Room for theCapacity fields on the heap at least, the fields moved there.
  void grow(const size_type theCapacity);
  void insertMoved(const size_type theAt, StepData_Field* theFirst, const size_type theCount);

private:
  StepData_Field* myItems = nullptr;
  std::uint32_t mySize = 0;
  std::uint32_t myCapacity = 0; //!< THE_IN_BLOCK set when the items live in a block
};

#endif
