#include <XCAFDoc_AssemblyItemRef.hxx>

#include <TDF_Data.hxx>
#include <TDF_Tool.hxx>

const Standard_GUID& XCAFDoc_AssemblyItemRef::GetID()
{
  static const Standard_GUID THE_ID("C83D077D-E138-4B54-A9EF-0CB682FA813E");
  return THE_ID;
}

quorvane::handle<XCAFDoc_AssemblyItemRef> XCAFDoc_AssemblyItemRef::Get(const TDF_Label& theLabel)
{
  quorvane::handle<XCAFDoc_AssemblyItemRef> aRef;
  if (!theLabel.IsNull())
    theLabel.FindAttribute(GetID(), aRef);
  return aRef;
}

quorvane::handle<XCAFDoc_AssemblyItemRef> XCAFDoc_AssemblyItemRef::Set(const TDF_Label& theLabel,
                                                                      const XCAFDoc_AssemblyItemId& theItemId)
{
  quorvane::handle<XCAFDoc_AssemblyItemRef> aRef = Get(theLabel);
  if (aRef.IsNull())
  {
    aRef = new XCAFDoc_AssemblyItemRef();
    theLabel.AddAttribute(aRef);
  }
  aRef->SetItem(theItemId);
  aRef->ClearExtraRef();
  return aRef;
}

quorvane::handle<XCAFDoc_AssemblyItemRef> XCAFDoc_AssemblyItemRef::Set(const TDF_Label& theLabel,
                                                                      const XCAFDoc_AssemblyItemId& theItemId,
                                                                      const Standard_GUID& theAttrGUID)
{
  quorvane::handle<XCAFDoc_AssemblyItemRef> aRef = Set(theLabel, theItemId);
  aRef->SetGUID(theAttrGUID);
  return aRef;
}

quorvane::handle<XCAFDoc_AssemblyItemRef> XCAFDoc_AssemblyItemRef::Set(const TDF_Label& theLabel,
                                                                      const XCAFDoc_AssemblyItemId& theItemId,
                                                                      const Standard_Integer theShapeIndex)
{
  quorvane::handle<XCAFDoc_AssemblyItemRef> aRef = Set(theLabel, theItemId);
  aRef->SetSubshapeIndex(theShapeIndex);
  return aRef;
}

XCAFDoc_AssemblyItemRef::XCAFDoc_AssemblyItemRef()
: myExtraRef(ExtraRef_None),
  mySubshapeIndex(0)
{
}

Standard_Boolean XCAFDoc_AssemblyItemRef::IsOrphan() const
{
  if (myItemId.IsNull() || Label().IsNull())
    return Standard_True;
  TDF_Label anItemLabel;
  TDF_Tool::Label(Label().Data(), myItemId.GetPath().First(), anItemLabel, Standard_False);
  return anItemLabel.IsNull() || !anItemLabel.HasAttribute();
}

Standard_GUID XCAFDoc_AssemblyItemRef::GetGUID() const
{
  return IsGUID() ? myAttrGUID : Standard_GUID();
}

void XCAFDoc_AssemblyItemRef::SetItem(const XCAFDoc_AssemblyItemId& theItemId)
{
  Backup();
  myItemId = theItemId;
}

void XCAFDoc_AssemblyItemRef::SetGUID(const Standard_GUID& theAttrGUID)
{
  Backup();
  myExtraRef = ExtraRef_AttrGUID;
  myAttrGUID = theAttrGUID;
}

void XCAFDoc_AssemblyItemRef::SetSubshapeIndex(const Standard_Integer theShapeIndex)
{
  Backup();
  myExtraRef = ExtraRef_SubshapeIndex;
  mySubshapeIndex = theShapeIndex;
}

void XCAFDoc_AssemblyItemRef::ClearExtraRef()
{
  if (myExtraRef == ExtraRef_None)
    return;
  Backup();
  myExtraRef = ExtraRef_None;
  mySubshapeIndex = 0;
  myAttrGUID = Standard_GUID();
}

void XCAFDoc_AssemblyItemRef::copyFrom(const XCAFDoc_AssemblyItemRef& theOther)
{
  myItemId = theOther.myItemId;
  myExtraRef = theOther.myExtraRef;
  myAttrGUID = theOther.myAttrGUID;
  mySubshapeIndex = theOther.mySubshapeIndex;
}

void XCAFDoc_AssemblyItemRef::Restore(const quorvane::handle<TDF_Attribute>& theWith)
{
  if (const XCAFDoc_AssemblyItemRef* aWith = dynamic_cast<const XCAFDoc_AssemblyItemRef*>(theWith.get()))
    copyFrom(*aWith);
}

void XCAFDoc_AssemblyItemRef::Paste(const quorvane::handle<TDF_Attribute>& theInto,
                                    const quorvane::handle<TDF_RelocationTable>&) const
{
  if (XCAFDoc_AssemblyItemRef* anInto = dynamic_cast<XCAFDoc_AssemblyItemRef*>(theInto.get()))
  {
    anInto->Backup();
    anInto->copyFrom(*this);
  }
}

Standard_OStream& XCAFDoc_AssemblyItemRef::Dump(Standard_OStream& theStream) const
{
  TDF_Attribute::Dump(theStream);
  theStream << " item " << myItemId.ToString();
  if (IsGUID())
    theStream << " attribute " << myAttrGUID;
  else if (IsSubshapeIndex())
    theStream << " sub-shape " << mySubshapeIndex;
  return theStream;
}
