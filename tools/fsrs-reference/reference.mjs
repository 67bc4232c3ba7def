// Prints FSRS-6 stability and difficulty after every step of a few review
// sequences, from ts-fsrs with its default weights and same-day handling on.
// The output is the review scheduler's test table:
//   node reference.mjs > ../../tests/fixtures/review/fsrs-reference.tsv
import { readFileSync } from 'node:fs';
import { fsrs, generatorParameters, Rating, default_w } from 'ts-fsrs';

const version = JSON.parse(readFileSync(new URL('./node_modules/ts-fsrs/package.json', import.meta.url))).version;

const scheduler = fsrs(generatorParameters({ enable_short_term: true, enable_fuzz: false }));

// Each step is a grade and the whole days since the step before (0: same day).
// The first step of a sequence is the first review ever, its days are 0.
const sequences = {
  'steady-good': [['good', 0], ['good', 2], ['good', 5], ['good', 12], ['good', 30], ['good', 80]],
  'missed-then-learnt-same-day': [['again', 0], ['again', 0], ['good', 0], ['good', 1], ['good', 3], ['good', 8]],
  'lapse-and-relearn': [['good', 0], ['again', 3], ['good', 0], ['good', 1], ['good', 4], ['again', 10], ['good', 0], ['good', 2]],
  'drilled-on-one-day': [['good', 0], ['good', 0], ['good', 0], ['good', 0], ['good', 1], ['good', 0]],
  'hard-character': [['again', 0], ['good', 1], ['good', 2], ['again', 7], ['again', 1], ['good', 1], ['again', 0], ['good', 0]],
  'long-breaks': [['good', 0], ['good', 30], ['good', 100], ['again', 365], ['good', 2], ['good', 400]],
  'early-extra-practice': [['good', 0], ['good', 1], ['good', 1], ['good', 1], ['good', 1], ['again', 1], ['good', 1]],
};

const grades = { good: Rating.Good, again: Rating.Again };
console.log(`# ts-fsrs ${version}, default weights: ${default_w.join(' ')}`);
console.log('# sequence\tstep\tgrade\tdays\tstability\tdifficulty\trecall_before');
for (const [name, steps] of Object.entries(sequences)) {
  let state = null;
  steps.forEach(([grade, days], index) => {
    const recall = state ? scheduler.forgetting_curve(days, state.stability) : 0;
    state = scheduler.next_state(state, days, grades[grade]);
    console.log([name, index + 1, grade, days, state.stability.toFixed(8),
                 state.difficulty.toFixed(8), recall.toFixed(8)].join('\t'));
  });
}
