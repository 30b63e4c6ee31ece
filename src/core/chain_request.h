#pragma once

// What a modal window asks of the chain that opened it when it closes itself so that another
// window can open in its place. No window closes another: the window that asks closes and gives
// the request back as its result; every window below it, seeing that result come back from its
// own modal call, closes as well and passes it on; the chain's owner opens the next window.
enum class ChainRequest {
    None,
    // Edit the current bet pool's members (FrmBPEdit): asked by the pool check's Edit, which
    // keeps the pool, and by the share-out window, which leaves BetPoolFilePath to be read again.
    EditPool,
};
