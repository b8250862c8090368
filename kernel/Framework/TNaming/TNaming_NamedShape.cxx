#include <TNaming_NamedShape.hxx>

#include <TNaming_Tool.hxx>

const Standard_GUID& TNaming_NamedShape::GetID()
{
  static const Standard_GUID THE_ID("2f158ae9-5d11-42ea-9874-21a92681627c");
  return THE_ID;
}

TopoDS_Shape TNaming_NamedShape::Get() const
{
  return TNaming_Tool::GetShape(this);
}

void TNaming_NamedShape::SetVersion(const Standard_Integer theVersion)
{
  if (myVersion == theVersion)
    return;
  Backup();
  myVersion = theVersion;
}

void TNaming_NamedShape::Clear()
{
  if (myPairs.empty())
    return;
  Backup();
  myPairs.clear();
}

void TNaming_NamedShape::Restore(const quorvane::handle<TDF_Attribute>& theWith)
{
  if (const TNaming_NamedShape* aWith = dynamic_cast<const TNaming_NamedShape*>(theWith.get()))
  {
    myEvolution = aWith->myEvolution;
    myVersion   = aWith->myVersion;
    myPairs     = aWith->myPairs;
  }
}

void TNaming_NamedShape::Paste(const quorvane::handle<TDF_Attribute>& theInto,
                               const quorvane::handle<TDF_RelocationTable>&) const
{
  if (TNaming_NamedShape* anInto = dynamic_cast<TNaming_NamedShape*>(theInto.get()))
  {
    anInto->Backup();
    anInto->myEvolution = myEvolution;
    anInto->myVersion   = myVersion;
    anInto->myPairs     = myPairs;
  }
}

Standard_OStream& TNaming_NamedShape::Dump(Standard_OStream& theStream) const
{
  static const char* const THE_NAMES[] = {"PRIMITIVE", "GENERATED", "MODIFY", "DELETE", "REPLACE", "SELECTED"};
  TDF_Attribute::Dump(theStream);
  theStream << " " << THE_NAMES[myEvolution] << ", version " << myVersion << ", " << myPairs.size() << " pairs";
  return theStream;
}
