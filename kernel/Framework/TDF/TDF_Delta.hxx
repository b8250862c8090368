#ifndef TDF_Delta_HeaderFile
#define TDF_Delta_HeaderFile

#include <NCollection_List.hxx>
#include <TCollection_ExtendedString.hxx>
#include <TDF_AttributeDelta.hxx>
#include <TDF_LabelList.hxx>

//! The changes of one committed transaction, in the order they were first
//! made, valid from its begin time to its end time of the data.
class TDF_Delta : public Standard_Transient
{
  QRV_DEFINE_RTTI(TDF_Delta, Standard_Transient)
public:
  TDF_Delta() : myBeginTime(0), myEndTime(0) {}

  Standard_Boolean IsEmpty() const { return myAttributeDeltas.IsEmpty(); }
  //! True when theCurrentTime is the end time of the delta.
  Standard_Boolean IsApplicable(const Standard_Integer theCurrentTime) const { return myEndTime == theCurrentTime; }
  Standard_Integer BeginTime() const { return myBeginTime; }
  Standard_Integer EndTime() const { return myEndTime; }

  //! The labels touched by the delta, each once, in order of first change.
  void Labels(TDF_LabelList& theLabels) const;
  const NCollection_List<quorvane::handle<TDF_AttributeDelta>>& AttributeDeltas() const { return myAttributeDeltas; }

  const TCollection_ExtendedString& Name() const { return myName; }
  void SetName(const TCollection_ExtendedString& theName) { myName = theName; }

  Standard_OStream& Dump(Standard_OStream& theStream) const;

private:
  friend class TDF_Data;

  void Validity(const Standard_Integer theBeginTime, const Standard_Integer theEndTime)
  {
    myBeginTime = theBeginTime;
    myEndTime   = theEndTime;
  }
  void AddAttributeDelta(const quorvane::handle<TDF_AttributeDelta>& theDelta) { myAttributeDeltas.Append(theDelta); }

private:
  Standard_Integer                                       myBeginTime;
  Standard_Integer                                       myEndTime;
  NCollection_List<quorvane::handle<TDF_AttributeDelta>> myAttributeDeltas;
  TCollection_ExtendedString                             myName;
};

#endif
