#include <obj/LazyProgressSentry.h>

LazyProgressSentry::LazyProgressSentry(const quorvane::handle<Message_ProgressIndicator>& theProgress,
                                       const char* theName, const double theTotal)
: myPSentry(theProgress, theName, 0.0, theTotal, 1.0),
  myCounter(0),
  myIsAborted(false)
{
}

void LazyProgressSentry::flush()
{
  myCounter = 0;
  myPSentry.Next(double(THE_THRESHOLD));
  if (!myIsAborted)
    myIsAborted = myPSentry.UserBreak();
}

bool LazyProgressSentry::UserBreak()
{
  if (!myIsAborted)
    myIsAborted = myPSentry.UserBreak();
  return myIsAborted;
}
