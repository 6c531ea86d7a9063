#pragma once

namespace filter {

// Where a page is in loading: idle, loading, or finished while nobody looked at it (its tab
// says so until its window is activated). The pop-up filter judges a page's new windows by
// it, and the page view keeps it.
enum class LoadState { Idle, Loading, Finished };

}  // namespace filter
