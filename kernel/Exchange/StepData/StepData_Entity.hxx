#ifndef StepData_Entity_HeaderFile
#define StepData_Entity_HeaderFile

#include <StepData_Field.hxx>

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
    std::vector<StepData_Field> Fields;
  };

  StepData_Entity() = default;

  Standard_Integer NbParts() const { return static_cast<Standard_Integer>(myParts.size()); }
  Standard_Boolean IsComplex() const { return myParts.size() > 1; }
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
  void SetParts(std::vector<Part>&& theParts) { myParts = std::move(theParts); }

private:
  std::vector<Part> myParts;
};

#endif
