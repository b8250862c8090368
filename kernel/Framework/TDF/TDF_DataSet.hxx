#ifndef TDF_DataSet_HeaderFile
#define TDF_DataSet_HeaderFile

#include <TDF_AttributeMap.hxx>
#include <TDF_LabelList.hxx>
#include <TDF_LabelMap.hxx>

//! A set of labels and attributes, with the root labels it was built from:
//! what a closure collects and a copy copies.
class TDF_DataSet : public Standard_Transient
{
  QRV_DEFINE_RTTI(TDF_DataSet, Standard_Transient)
public:
  TDF_DataSet() {}

  void Clear();
  Standard_Boolean IsEmpty() const { return myLabels.IsEmpty() && myAttributes.IsEmpty(); }

  void AddLabel(const TDF_Label& theLabel) { myLabels.Add(theLabel); }
  Standard_Boolean ContainsLabel(const TDF_Label& theLabel) const { return myLabels.Contains(theLabel); }
  TDF_LabelMap& Labels() { return myLabels; }
  const TDF_LabelMap& Labels() const { return myLabels; }

  void AddAttribute(const quorvane::handle<TDF_Attribute>& theAttribute) { myAttributes.Add(theAttribute); }
  Standard_Boolean ContainsAttribute(const quorvane::handle<TDF_Attribute>& theAttribute) const
  {
    return myAttributes.Contains(theAttribute);
  }
  TDF_AttributeMap& Attributes() { return myAttributes; }
  const TDF_AttributeMap& Attributes() const { return myAttributes; }

  //! Adds a root label (also to the labels).
  void AddRoot(const TDF_Label& theLabel);
  TDF_LabelList& Roots() { return myRoots; }
  const TDF_LabelList& Roots() const { return myRoots; }

  Standard_OStream& Dump(Standard_OStream& theStream) const;

private:
  TDF_LabelList    myRoots;
  TDF_LabelMap     myLabels;
  TDF_AttributeMap myAttributes;
};

#endif
