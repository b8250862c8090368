#ifndef StepData_Field_HeaderFile
#define StepData_Field_HeaderFile

#include <StepData_ParamKind.hxx>
#include <Standard_Transient.hxx>
#include <Standard_Type.hxx>
#include <TCollection_AsciiString.hxx>

#include <vector>

class StepData_Blocks;

//! One parameter of a STEP instance. Lists hold their items as fields, so a
//! list of lists (B-spline poles) is a field of fields; the parser bounds the
//! nesting, so walking a field never recurses deeper than that bound.
//!
//! A field takes 16 bytes (a kind, a count and one word: the number, or a
//! pointer to what does not fit), since a model holds millions of them. The
//! reader cuts lists and texts from the blocks of its read (StepData_Blocks);
//! a copy of a field is on the heap.
class StepData_Field
{
public:
  StepData_Field() : myInteger(0) {}
  StepData_Field(const StepData_Field& theOther) : myInteger(0) { copyFrom(theOther); }
  StepData_Field(StepData_Field&& theOther) noexcept : myInteger(0) { moveFrom(theOther); }
  StepData_Field& operator=(const StepData_Field& theOther);
  StepData_Field& operator=(StepData_Field&& theOther) noexcept;
  ~StepData_Field() { clear(StepData_ParamKind_Unset); }

  StepData_ParamKind Kind() const { return myKind; }

  //! The value of an integer field; Standard_TypeMismatch otherwise.
  Standard_Integer Integer() const;
  //! The value of a real or integer field (integers are exact reals where
  //! the schema allows both); Standard_TypeMismatch otherwise.
  Standard_Real Real() const;
  //! The text of a string (UTF-8), enumeration (without dots), binary or
  //! typed field (its type name); Standard_TypeMismatch otherwise.
  const TCollection_AsciiString& Text() const;
  //! The entity of a reference field; null when it was unresolved.
  quorvane::handle<Standard_Transient> Entity() const;
  //! Items of a list, or the one value of a typed field.
  Standard_Integer NbItems() const { return myKind == StepData_ParamKind_List || myKind == StepData_ParamKind_Typed ? myCount : 0; }
  //! Item theIndex (1 to NbItems); Standard_OutOfRange otherwise.
  const StepData_Field& Item(const Standard_Integer theIndex) const;
  StepData_Field& ChangeItem(const Standard_Integer theIndex);

  void SetUnset() { clear(StepData_ParamKind_Unset); }
  void SetDerived() { clear(StepData_ParamKind_Derived); }
  void SetInteger(const Standard_Integer theValue);
  void SetReal(const Standard_Real theValue);
  void SetText(const StepData_ParamKind theKind, const TCollection_AsciiString& theText);
  void SetText(const StepData_ParamKind theKind, TCollection_AsciiString&& theText);
  void SetEntity(const quorvane::handle<Standard_Transient>& theEntity);
  void SetList(std::vector<StepData_Field>&& theItems);
  //! A list of theCount items moved out of theFirst onwards (left unset).
  void MoveList(StepData_Field* theFirst, const Standard_Integer theCount);
  //! The same, cut from theBlocks (from the heap when too long for a block).
  void MoveList(StepData_Field* theFirst, const Standard_Integer theCount, StepData_Blocks& theBlocks);
  //! A text field of theLength bytes at theText, cut from theBlocks.
  void SetText(const StepData_ParamKind theKind, const char* theText, const size_t theLength, StepData_Blocks& theBlocks);
  void SetTyped(const TCollection_AsciiString& theType, StepData_Field&& theValue);

private:
  // A typed value: its type name and the value, in one block.
  struct Typed;

  //! Frees what the value owns; the fields of a model are mostly numbers,
  //! which own nothing and never make this call.
  void clear(const StepData_ParamKind theKind)
  {
    if (myKind >= StepData_ParamKind_Text)
      release();
    myKind = theKind;
    myIsInBlock = false;
    myCount = 0;
    myReal = 0.0;
  }
  void release();
  void copyFrom(const StepData_Field& theOther);
  void moveFrom(StepData_Field& theOther) noexcept;

private:
  StepData_ParamKind myKind = StepData_ParamKind_Unset;
  bool myIsInBlock = false; //!< the list or text lives in a StepData_Blocks block
  Standard_Integer myCount = 0;
  union
  {
    Standard_Integer myInteger;
    Standard_Real myReal;
    Standard_Transient* myEntity;     //!< counted like a handle
    TCollection_AsciiString* myText;  //!< null for the empty text
    StepData_Field* myItems;          //!< myCount items
    Typed* myTyped;
  };
};

#endif
