#include <TDF_Delta.hxx>

#include <TDF_DeltaOnAddition.hxx>
#include <TDF_DeltaOnForget.hxx>
#include <TDF_DeltaOnModification.hxx>
#include <TDF_DeltaOnResume.hxx>
#include <TDF_LabelMap.hxx>
#include <TDF_Tool.hxx>

TDF_AttributeDelta::TDF_AttributeDelta(const quorvane::handle<TDF_Attribute>& theAttribute)
: myLabel(theAttribute->Label()),
  myAttribute(theAttribute),
  myID(theAttribute->ID())
{
}

Standard_OStream& TDF_AttributeDelta::Dump(Standard_OStream& theStream) const
{
  theStream << DynamicType()->Name() << " " << TDF_Tool::Entry(myLabel) << " "
            << myAttribute->DynamicType()->Name() << " " << myID;
  return theStream;
}

void TDF_DeltaOnAddition::Apply()
{
  if (Attribute()->Label() == Label())
    Label().ForgetAttribute(Attribute());
}

void TDF_DeltaOnForget::Apply()
{
  Label().ResumeAttribute(Attribute());
}

void TDF_DeltaOnResume::Apply()
{
  if (Attribute()->Label() == Label())
    Label().ForgetAttribute(Attribute());
}

void TDF_DeltaOnModification::Apply()
{
  Attribute()->Backup();
  Attribute()->Restore(myBackup);
}

void TDF_Delta::Labels(TDF_LabelList& theLabels) const
{
  TDF_LabelMap aSeen;
  for (const quorvane::handle<TDF_AttributeDelta>& anAttDelta : myAttributeDeltas)
  {
    if (aSeen.Add(anAttDelta->Label()))
      theLabels.Append(anAttDelta->Label());
  }
}

Standard_OStream& TDF_Delta::Dump(Standard_OStream& theStream) const
{
  theStream << "TDF_Delta";
  if (myName.Length() > 0)
    theStream << " \"" << myName << "\"";
  theStream << " from time " << myBeginTime << " to " << myEndTime << "\n";
  for (const quorvane::handle<TDF_AttributeDelta>& anAttDelta : myAttributeDeltas)
  {
    theStream << "  ";
    anAttDelta->Dump(theStream);
    theStream << "\n";
  }
  return theStream;
}
