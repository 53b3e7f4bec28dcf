#pragma once

#include <mutex>
#include <vector>

namespace velmora {

class Album;
class Artist;
class Genre;
class Song;

// Whoever keeps pointers to a library's records hears here, just before one is deleted, that it
// must let go. The calls come under the library's WriteScope: take leaf mutexes only, and use the
// record for its identity alone, since a removed song has already lost its album, genre and artist.
class RemovalObserver {
 public:
  virtual ~RemovalObserver() = default;

  virtual void genreRemoved(const Genre& /*genre*/) {}
  virtual void artistRemoved(const Artist& /*artist*/) {}
  virtual void albumRemoved(const Album& /*album*/) {}
  virtual void songRemoved(const Song& /*song*/) {}
};

// The observers of one library. Subscribing needs no scope of the library's guard.
class RemovalObservers {
 public:
  void add(RemovalObserver& observer);
  // Once it returns, `observer` is not called any more.
  void remove(RemovalObserver& observer);

  template <class Record>
  void tell(void (RemovalObserver::*notice)(const Record&), const Record& record) {
    const std::lock_guard lock(mutex_);
    for (RemovalObserver* observer : observers_) (observer->*notice)(record);
  }

 private:
  std::mutex mutex_;
  std::vector<RemovalObserver*> observers_;
};

// Subscribes an observer for the lifetime of this object, which the library must outlive. Neither
// make nor destroy one while holding a mutex that the observer takes.
class RemovalSubscription {
 public:
  RemovalSubscription(RemovalObservers& observers, RemovalObserver& observer)
      : observers_(observers), observer_(observer) {
    observers_.add(observer_);
  }
  ~RemovalSubscription() { observers_.remove(observer_); }
  RemovalSubscription(const RemovalSubscription&) = delete;
  RemovalSubscription& operator=(const RemovalSubscription&) = delete;

 private:
  RemovalObservers& observers_;
  RemovalObserver& observer_;
};

}  // namespace velmora
