#ifndef StepData_Entity_HeaderFile
#define StepData_Entity_HeaderFile

#include <StepData_Fields.hxx>

#include <memory>

class StepData_Blocks;

//! One instance of a STEP file, kept late bound: its type name (upper case,
//! as in the file) and its parameters. A complex instance ("(A(...) B(...))")
//! has one part per simple type, in the order of the file; a simple one has
//! one part. Translators find parts by type name, so an instance of a type
//! nobody reads is kept and written back unchanged.
class StepData_Entity : public Standard_Transient
{
  QRV_DEFINE_RTTI(StepData_Entity, Standard_Transient)
public:
  struct Part
  {
    TCollection_AsciiString Type;
    StepData_Fields Fields;
  };

  StepData_Entity() = default;
  // Where it lives is fixed at its making.
  StepData_Entity(const StepData_Entity&) = delete;
  StepData_Entity& operator=(const StepData_Entity&) = delete;

  //! A new entity (no parts) cut from theBlocks, or on the heap when they
  //! have no room; either way it is released like any other.
  static StepData_Entity* New(StepData_Blocks& theBlocks);
  void Delete() const override;

  Standard_Integer NbParts() const { return myNbParts; }
  Standard_Boolean IsComplex() const { return myNbParts > 1; }
  //! Part theIndex (1 to NbParts); Standard_OutOfRange otherwise.
  const Part& PartValue(const Standard_Integer theIndex) const;
  //! The type of a simple instance; of a complex one, its first part's.
  const TCollection_AsciiString& Type() const;
  //! The part of type theType (exact, upper case); null when there is none.
  const Part* FindPart(const Standard_CString theType) const;
  Standard_Boolean IsKind(const Standard_CString theType) const { return FindPart(theType) != nullptr; }

  //! Adds a part; parts of a complex instance are kept in file order.
  Part& AddPart(const TCollection_AsciiString& theType);
  //! Part theIndex, to be changed (1 to NbParts); Standard_OutOfRange otherwise.
  Part& ChangePart(const Standard_Integer theIndex);
  //! Replaces every part.
  void SetParts(std::vector<Part>&& theParts);
  //! Makes it a simple instance of theType with theFields.
  void SetSimple(TCollection_AsciiString&& theType, StepData_Fields&& theFields);

private:
  // Most instances are simple: their part lives in the entity, saving an
  // allocation per instance; the other parts of a complex one follow apart.
  Standard_Integer myNbParts = 0;
  bool myIsInBlock = false;
  Part myFirst;
  std::unique_ptr<Part[]> myOthers;
};

#endif
