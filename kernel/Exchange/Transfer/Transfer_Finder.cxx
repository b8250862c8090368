#include <Transfer_Finder.hxx>

#include <Standard_Integer.hxx>

namespace
{
  //! Integer and real attributes are kept as small transients so that all
  //! attributes share one map.
  class Transfer_IntegerValue : public Standard_Transient
  {
  public:
    explicit Transfer_IntegerValue(const Standard_Integer theValue) : Value(theValue) {}
    Standard_Integer Value;
  };

  class Transfer_RealValue : public Standard_Transient
  {
  public:
    explicit Transfer_RealValue(const Standard_Real theValue) : Value(theValue) {}
    Standard_Real Value;
  };
}

quorvane::handle<Standard_Type> Transfer_Finder::ValueType() const
{
  return DynamicType();
}

Standard_CString Transfer_Finder::ValueTypeName() const
{
  return "(finder)";
}

void Transfer_Finder::SetAttribute(const Standard_CString theName, const quorvane::handle<Standard_Transient>& theValue)
{
  if (theName == nullptr)
    return;
  myAttributes.Bind(TCollection_AsciiString(theName), theValue);
}

Standard_Boolean Transfer_Finder::RemoveAttribute(const Standard_CString theName)
{
  return theName != nullptr && myAttributes.UnBind(TCollection_AsciiString(theName));
}

Standard_Boolean Transfer_Finder::GetAttribute(const Standard_CString theName,
                                               const quorvane::handle<Standard_Type>& theType,
                                               quorvane::handle<Standard_Transient>& theValue) const
{
  theValue = Attribute(theName);
  if (theValue.IsNull() || !theValue->IsKind(theType))
  {
    theValue.Nullify();
    return Standard_False;
  }
  return Standard_True;
}

quorvane::handle<Standard_Transient> Transfer_Finder::Attribute(const Standard_CString theName) const
{
  quorvane::handle<Standard_Transient> aValue;
  if (theName != nullptr)
    myAttributes.Find(TCollection_AsciiString(theName), aValue);
  return aValue;
}

void Transfer_Finder::SetIntegerAttribute(const Standard_CString theName, const Standard_Integer theValue)
{
  SetAttribute(theName, new Transfer_IntegerValue(theValue));
}

Standard_Boolean Transfer_Finder::GetIntegerAttribute(const Standard_CString theName, Standard_Integer& theValue) const
{
  const Transfer_IntegerValue* aValue = dynamic_cast<const Transfer_IntegerValue*>(Attribute(theName).get());
  theValue = aValue != nullptr ? aValue->Value : 0;
  return aValue != nullptr;
}

Standard_Integer Transfer_Finder::IntegerAttribute(const Standard_CString theName) const
{
  Standard_Integer aValue = 0;
  GetIntegerAttribute(theName, aValue);
  return aValue;
}

void Transfer_Finder::SetRealAttribute(const Standard_CString theName, const Standard_Real theValue)
{
  SetAttribute(theName, new Transfer_RealValue(theValue));
}

Standard_Boolean Transfer_Finder::GetRealAttribute(const Standard_CString theName, Standard_Real& theValue) const
{
  const Transfer_RealValue* aValue = dynamic_cast<const Transfer_RealValue*>(Attribute(theName).get());
  theValue = aValue != nullptr ? aValue->Value : 0.0;
  return aValue != nullptr;
}

Standard_Real Transfer_Finder::RealAttribute(const Standard_CString theName) const
{
  Standard_Real aValue = 0.0;
  GetRealAttribute(theName, aValue);
  return aValue;
}

void Transfer_Finder::SetStringAttribute(const Standard_CString theName, const Standard_CString theValue)
{
  SetAttribute(theName, new TCollection_HAsciiString(theValue != nullptr ? theValue : ""));
}

Standard_Boolean Transfer_Finder::GetStringAttribute(const Standard_CString theName, Standard_CString& theValue) const
{
  const TCollection_HAsciiString* aValue = dynamic_cast<const TCollection_HAsciiString*>(Attribute(theName).get());
  theValue = aValue != nullptr ? aValue->ToCString() : "";
  return aValue != nullptr;
}

Standard_CString Transfer_Finder::StringAttribute(const Standard_CString theName) const
{
  Standard_CString aValue = "";
  GetStringAttribute(theName, aValue);
  return aValue;
}

void Transfer_Finder::GetAttributes(const quorvane::handle<Transfer_Finder>& theOther)
{
  if (theOther.IsNull() || theOther.get() == this)
    return;
  for (NCollection_DataMap<TCollection_AsciiString, quorvane::handle<Standard_Transient>>::Iterator anIter(theOther->myAttributes);
       anIter.More(); anIter.Next())
    myAttributes.Bind(anIter.Key(), anIter.Value());
}
