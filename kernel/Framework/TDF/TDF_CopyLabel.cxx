#include <TDF_CopyLabel.hxx>

#include <TDF_ClosureTool.hxx>
#include <TDF_CopyTool.hxx>
#include <TDF_Data.hxx>

TDF_CopyLabel::TDF_CopyLabel()
: myRelocationTable(new TDF_RelocationTable()),
  myIsDone(Standard_False)
{
}

TDF_CopyLabel::TDF_CopyLabel(const TDF_Label& theSource, const TDF_Label& theTarget)
: mySource(theSource),
  myTarget(theTarget),
  myRelocationTable(new TDF_RelocationTable()),
  myIsDone(Standard_False)
{
}

void TDF_CopyLabel::Load(const TDF_Label& theSource, const TDF_Label& theTarget)
{
  mySource = theSource;
  myTarget = theTarget;
  myRelocationTable->Clear();
  myIsDone = Standard_False;
}

void TDF_CopyLabel::Perform()
{
  myIsDone = Standard_False;
  if (mySource.IsNull() || myTarget.IsNull() || myTarget.IsDescendant(mySource))
    return;

  myRelocationTable->SetRelocation(mySource, myTarget);
  const quorvane::handle<TDF_DataSet> aDataSet = new TDF_DataSet();
  aDataSet->AddRoot(mySource);
  TDF_ClosureMode aMode(Standard_True);
  aMode.References(Standard_False);
  TDF_ClosureTool::Closure(aDataSet, myFilter, aMode);

  // What the copied attributes refer to outside the source stays put or is cut.
  const Standard_Boolean isSameData = mySource.Data() == myTarget.Data();
  const quorvane::handle<TDF_DataSet> aReferences = new TDF_DataSet();
  for (TDF_AttributeMap::Iterator anIter(aDataSet->Attributes()); anIter.More(); anIter.Next())
  {
    aReferences->Clear();
    anIter.Key()->References(aReferences);
    for (TDF_LabelMap::Iterator aRef(aReferences->Labels()); aRef.More(); aRef.Next())
    {
      const TDF_Label& aLabel = aRef.Key();
      if (!aLabel.IsNull() && !aLabel.IsDescendant(mySource) && !myRelocationTable->LabelTable().IsBound(aLabel))
        myRelocationTable->SetRelocation(aLabel, isSameData ? aLabel : TDF_Label());
    }
    for (TDF_AttributeMap::Iterator aRef(aReferences->Attributes()); aRef.More(); aRef.Next())
    {
      const quorvane::handle<TDF_Attribute>& anAttribute = aRef.Key();
      if (!anAttribute.IsNull() && !aDataSet->ContainsAttribute(anAttribute)
          && !myRelocationTable->AttributeTable().IsBound(anAttribute))
        myRelocationTable->SetRelocation(anAttribute, isSameData ? anAttribute : quorvane::handle<TDF_Attribute>());
    }
  }

  TDF_CopyTool::Copy(aDataSet, myRelocationTable, myFilter);
  myIsDone = Standard_True;
}
