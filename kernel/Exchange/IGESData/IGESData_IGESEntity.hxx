#ifndef IGESData_IGESEntity_HeaderFile
#define IGESData_IGESEntity_HeaderFile

#include <IGESData_Param.hxx>
#include <Standard_Type.hxx>
#include <TCollection_AsciiString.hxx>

#include <vector>

//! One entity of an IGES file: its directory entry and its parameters as
//! the file gives them. Entity n of a model has the directory-entry number
//! 2 n - 1; pointer parameters hold such numbers. The meaning of the
//! parameters belongs to the translation, which reads them by index with
//! checked accessors.
class IGESData_IGESEntity : public Standard_Transient
{
  QRV_DEFINE_RTTI(IGESData_IGESEntity, Standard_Transient)
public:
  IGESData_IGESEntity(const Standard_Integer theType = 0, const Standard_Integer theForm = 0);

  Standard_Integer TypeNumber() const { return myType; }
  Standard_Integer FormNumber() const { return myForm; }
  void SetTypeAndForm(const Standard_Integer theType, const Standard_Integer theForm);

  //! The directory fields, raw: a negative value of LineFont, Level or
  //! Color points to a definition entity (its directory number negated).
  Standard_Integer Structure() const { return myStructure; }
  Standard_Integer LineFont() const { return myLineFont; }
  Standard_Integer Level() const { return myLevel; }
  Standard_Integer View() const { return myView; }
  Standard_Integer Transformation() const { return myTransformation; }
  Standard_Integer LabelDisplay() const { return myLabelDisplay; }
  Standard_Integer LineWeight() const { return myLineWeight; }
  Standard_Integer Color() const { return myColor; }
  void SetDirectory(const Standard_Integer theStructure, const Standard_Integer theLineFont, const Standard_Integer theLevel,
                    const Standard_Integer theView, const Standard_Integer theTransformation,
                    const Standard_Integer theLabelDisplay, const Standard_Integer theLineWeight,
                    const Standard_Integer theColor);
  void SetLevel(const Standard_Integer theLevel) { myLevel = theLevel; }
  void SetColor(const Standard_Integer theColor) { myColor = theColor; }
  void SetTransformation(const Standard_Integer theDirNumber) { myTransformation = theDirNumber; }

  //! The status digits: blank (0 visible, 1 blanked), subordinate (0-3),
  //! use (0-6) and hierarchy (0-2).
  Standard_Integer BlankStatus() const { return myStatus[0]; }
  Standard_Integer SubordinateStatus() const { return myStatus[1]; }
  Standard_Integer UseFlag() const { return myStatus[2]; }
  Standard_Integer HierarchyStatus() const { return myStatus[3]; }
  void SetStatus(const Standard_Integer theBlank, const Standard_Integer theSubordinate, const Standard_Integer theUse,
                 const Standard_Integer theHierarchy);

  //! The 8-character label (trimmed) and the subscript (0 when none).
  const TCollection_AsciiString& Label() const { return myLabel; }
  Standard_Integer Subscript() const { return mySubscript; }
  void SetLabel(const TCollection_AsciiString& theLabel, const Standard_Integer theSubscript);

  //! Parameters after the type number, counted from 1.
  Standard_Integer NbParams() const { return static_cast<Standard_Integer>(myParams.size()); }
  //! The kind of parameter theNum; void outside 1..NbParams.
  IGESData_ParamKind ParamKind(const Standard_Integer theNum) const;
  //! False (theValue unchanged) when parameter theNum is missing or no integer.
  Standard_Boolean IntegerParam(const Standard_Integer theNum, Standard_Integer& theValue) const;
  //! An integer is accepted as a real; false when missing or a text.
  Standard_Boolean RealParam(const Standard_Integer theNum, Standard_Real& theValue) const;
  //! False when missing or no text.
  Standard_Boolean TextParam(const Standard_Integer theNum, TCollection_AsciiString& theValue) const;

  void AddVoid();
  void AddInteger(const Standard_Integer theValue);
  //! theValue must be finite (the writer prints what it is given).
  void AddReal(const Standard_Real theValue);
  //! A UTF-8 text, written as a Hollerith string counted in bytes.
  void AddText(const TCollection_AsciiString& theValue);
  void ReserveParams(const Standard_Integer theCount);
  void ClearParams();

  //! True when the reader could not take the parameters (the model's check
  //! of the entity says why); such an entity has none.
  Standard_Boolean IsBroken() const { return myIsBroken; }
  void SetBroken() { myIsBroken = Standard_True; ClearParams(); }

private:
  std::vector<IGESData_Param> myParams;
  std::vector<TCollection_AsciiString> myTexts;
  TCollection_AsciiString myLabel;
  Standard_Integer myType;
  Standard_Integer myForm;
  Standard_Integer myStructure = 0;
  Standard_Integer myLineFont = 0;
  Standard_Integer myLevel = 0;
  Standard_Integer myView = 0;
  Standard_Integer myTransformation = 0;
  Standard_Integer myLabelDisplay = 0;
  Standard_Integer myLineWeight = 0;
  Standard_Integer myColor = 0;
  Standard_Integer mySubscript = 0;
  Standard_Integer myStatus[4] = { 0, 0, 0, 0 };
  Standard_Boolean myIsBroken = Standard_False;
};

#endif
