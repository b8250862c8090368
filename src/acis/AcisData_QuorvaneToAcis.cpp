#include "AcisData_QuorvaneToAcis.h"

AcisData_QuorvaneToAcis::AcisData_QuorvaneToAcis()
: myRoots(new AcisEnt_HSequenceOfAcisObject()),
  myEntities(new AcisEnt_HSequenceOfAcisObject())
{
}

AcisData_QuorvaneToAcis::~AcisData_QuorvaneToAcis()
{
  Init();
}

void AcisData_QuorvaneToAcis::Init()
{
  AcisData_QuorvaneToObj::Init();
  for (const quorvane::handle<AcisEnt_HSequenceOfAcisObject>& aList : { myRoots, myEntities })
  {
    for (AcisEnt_SequenceOfAcisObject::Iterator anIter(*aList); anIter.More(); anIter.Next())
      if (!anIter.Value().IsNull())
        anIter.Value()->NullifyPointers();
    aList->Clear();
  }
}
