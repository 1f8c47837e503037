// Polling a page: the one wait every driver's page shares.
'use strict';

// Polls evaluate(expression) until it is truthy, for at most seconds; returns that value.
async function waitFor(evaluate, expression, seconds) {
  const deadline = Date.now() + seconds * 1000;
  for (;;) {
    const value = await evaluate(expression);
    if (value)
      return value;
    if (Date.now() > deadline)
      throw new Error(`waited ${seconds} s for ${expression}`);
    await new Promise((resolve) => setTimeout(resolve, 100));
  }
}

module.exports = { waitFor };
