#ifndef JtDecode_Int32CDPScheduler_HeaderFile
#define JtDecode_Int32CDPScheduler_HeaderFile

#include "JtDecode_Int32CDP.h"

#include <deque>

//! Decodes packets into arrays: a packet declaring at least TheThreshold
//! values at once, smaller ones collected and decoded together by Drain(),
//! in the order they were scheduled. Everything runs on the calling thread.
template <int TheThreshold>
class JtDecode_Int32CDPScheduler
{
public:
  template <class T>
  void Run(const JtDecode_Data32& thePacket, JtData_Array<T, int>& theValues, JtDecode_Predictor thePredictor)
  {
    Jt_FunctorHandle aTask = JtDecode_Int32CDP::GetDecodingFunctor<T>(theValues, thePacket, thePredictor);
    if (thePacket.ValueCount >= TheThreshold)
      (*aTask)();
    else
      myQueue.push_back(aTask);
  }

  //! Runs every queued task in the order queued, removing each.
  void Drain()
  {
    while (!myQueue.empty())
    {
      Jt_FunctorHandle aTask = myQueue.front();
      myQueue.pop_front();
      (*aTask)();
    }
  }

  int QueuedCount() const { return static_cast<int>(myQueue.size()); }

private:
  std::deque<Jt_FunctorHandle> myQueue;
};

#endif
