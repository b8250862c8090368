#include <Message_ProgressSentry.hxx>

Message_ProgressSentry::Message_ProgressSentry(const quorvane::handle<Message_ProgressIndicator>& theProgress,
                                               const Standard_CString theName,
                                               const Standard_Real theMin,
                                               const Standard_Real theMax,
                                               const Standard_Real theStep,
                                               const Standard_Boolean theIsInfinite,
                                               const Standard_Real theNewScopeSpan)
: myProgress(theProgress),
  myDepth(0)
{
  if (!myProgress.IsNull())
    myDepth = myProgress->openScope(theNewScopeSpan, theName, theMin, theMax, theStep, theIsInfinite);
}

void Message_ProgressSentry::Relieve()
{
  if (!IsActive())
    return;
  myProgress->closeScopes(myDepth - 1);
  myDepth = 0;
}
